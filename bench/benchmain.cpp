// zozo_bench: the engine's tick and drawing against their yardsticks, side
// by side. bench/run builds it, runs it and prints the ratios.

#include "benchmarks.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // The pictures are drawn offscreen; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterTickBenchmarks();
    RegisterSweepBenchmarks();
    RegisterPoolBenchmarks();
    RegisterDrawBenchmarks();
    RegisterBotBenchmarks();
    RegisterAudioBenchmarks();
    RegisterHashBenchmarks();
    RegisterSnapshotBenchmarks();
    RegisterReplayBenchmarks();
    RegisterRollbackBenchmarks();
    RegisterRendezvousBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
