// What mixing costs the audio thread: one buffer of 10 ms (480 frames) with
// n voices sounding at once, through the volume and the limiter (which 32
// explosions keep busy). speed is the seconds of sound mixed per second:
// how many times faster than it plays, which must stay far above 1.

#include "audio/mixer.h"
#include "benchmarks.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::int32_t FRAMES = 480;

void Mix(benchmark::State& state)
{
    const auto voices = static_cast<std::int32_t>(state.range(0));
    TMixer mixer;
    mixer.SetVolume(80);
    std::vector<float> out(2 * FRAMES);
    std::int32_t posted = 0;
    for (auto _ : state) {
        // A sound that ends is followed by another, so that every buffer
        // mixes all n; the long ones keep the topping up rare.
        for (std::int32_t missing = voices - mixer.Playing(); missing > 0; --missing, ++posted) {
            TSoundEvent e;
            e.kind = posted % 4 ? TSoundKind::EXPLOSION : TSoundKind::WINNER;
            e.x = posted * 37 % 528;
            e.power = 200 + posted * 131 % 1300;
            mixer.Post(e);
        }
        mixer.Render(out.data(), FRAMES);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["speed"] =
        benchmark::Counter(FRAMES / static_cast<double>(SOUND_RATE), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

void RegisterAudioBenchmarks()
{
    // One voice for the fixed cost of a buffer, and a full house.
    benchmark::RegisterBenchmark("BM_Mix/480", Mix)->Arg(1)->Arg(TMixer::VOICES)->Unit(benchmark::kMicrosecond);
}
