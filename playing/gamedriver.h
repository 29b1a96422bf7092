#pragma once
// Whatever plays a game as real time passes: local play at this machine
// (TGameLoop), watching a replay (TReplayWatch) and a network game (the
// desktop's TNetPlay over net/'s machine). The game is passed in and
// outlives its driver; each kind steps it by its own frames (the players'
// input, the replay's, the host's) and tells its host what happened. The
// window holds one driver at a time and feeds it real time, whichever it
// is; what every kind may do with its game between two ticks is save it,
// bring it back and hash it.

#include "game/game.h"

#include <cstdint>

class TSnapshot;

class TGameDriver {
public:
    virtual ~TGameDriver() = default;
    TGameDriver(const TGameDriver&) = delete;
    TGameDriver& operator=(const TGameDriver&) = delete;

    // Real time has passed: plays the ticks that are due now, and whatever
    // else its kind does between frames.
    virtual void Run(double real_ms) = 0;
    // Whether the game stands still while its player is in another of the
    // game's windows. A network game never does: the others play on.
    virtual bool StandsStill() const { return true; }

    TGame& Game() const { return game; }
    void Save(TSnapshot& into) const { game.Save(into); }
    void Restore(const TSnapshot& from) { game.Restore(from); }
    std::uint64_t Hash() const { return game.Hash(); }

protected:
    explicit TGameDriver(TGame& game) : game(game) {}

private:
    TGame& game;
};
