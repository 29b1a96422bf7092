#pragma once
// The simulator's --astray-at: a machine whose game goes astray after a
// tick, as a machine that computed it differently from the others would,
// so that the network tests see the host find the desync and every machine
// stop with its report.

#include "playing/tickstepper.h"

#include <cstdint>

class TAstrayStepper final : public TGameStepper {
public:
    // After tick astray_after of each game (counted from 1), the world's
    // random stream is drawn from once more than on any other machine, each
    // time that tick is played: a machine that goes back and plays it again
    // goes astray again. The tick is told by the game's clock, which a
    // rollback brings back with the rest of the state.
    TAstrayStepper(TGame& game, std::int32_t astray_after) : TGameStepper(game), astray_after(astray_after) {}
    void Start(const TGameSetup& setup) override;
    const std::vector<TGameEvent>& Step(const TInputFrame& frame) override;

private:
    std::int32_t astray_after;
    std::int32_t start_clock = 0;  // the game's clock at its start
};
