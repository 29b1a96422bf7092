#pragma once
// What a driver plays its game's ticks on: it starts each game from its
// setup, steps it a tick at a time and hashes its state through this. A
// driver plays the game itself (TGameStepper); the simulator's --synctest
// hands its driver one that plays every tick again after rolling back
// (playing/synctest), and its --astray-at hands a network machine one that
// computes a tick differently (app/sim/astraystepper), so that the network
// tests see the desync found.

#include "game/gameevents.h"
#include "game/gamesetup.h"
#include "game/inputframe.h"
#include "game/statehash.h"

#include <cstdint>
#include <vector>

class TGame;
class TSnapshot;

class TTickStepper {
public:
    virtual ~TTickStepper() = default;
    // A new game; its first tick comes next.
    virtual void Start(const TGameSetup& setup) = 0;
    // Plays the next tick; what it did.
    virtual const std::vector<TGameEvent>& Step(const TInputFrame& frame) = 0;
    // The state hash, whole and in parts, between two ticks.
    virtual std::uint64_t Hash() const = 0;
    virtual TStateParts HashParts() const = 0;
    // The whole state between two ticks, kept and brought back (a machine
    // that guessed wrong goes back with it).
    virtual void Save(TSnapshot& into) const = 0;
    virtual void Restore(const TSnapshot& from) = 0;
};

// The game as it is: each call goes to TGame.
class TGameStepper : public TTickStepper {
public:
    explicit TGameStepper(TGame& game) : game(game) {}
    void Start(const TGameSetup& setup) override;
    const std::vector<TGameEvent>& Step(const TInputFrame& frame) override;
    std::uint64_t Hash() const override;
    TStateParts HashParts() const override;
    void Save(TSnapshot& into) const override;
    void Restore(const TSnapshot& from) override;

protected:
    TGame& game;
};
