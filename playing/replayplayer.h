#pragma once
// Plays a replay: starts its game from the setup it holds and steps it by
// its frames, one tick at a time, checking each stored state hash as its
// tick comes. A game that no longer plays the same stops at the first tick
// whose hash differs (Mismatch).
//
// While a replay plays, the match shows the standing the game was played
// in; the match as it was comes back when the player is gone, and nothing
// of the player's files is written.

#include "game/gameevents.h"
#include "formats/replay.h"

#include <cstdint>
#include <optional>
#include <vector>

class TGame;
class TTickStepper;
class TMatch;

class TReplayPlayer {
public:
    // Starts the replay's game in game, which must hold no game running;
    // played on stepper (the simulator's sync test) when one is given, which
    // must outlive the player.
    TReplayPlayer(TGame& game, TReplay replay, TTickStepper* stepper = nullptr);
    ~TReplayPlayer();
    TReplayPlayer(const TReplayPlayer&) = delete;
    TReplayPlayer& operator=(const TReplayPlayer&) = delete;

    // One tick by the next frame: its events, or none at the replay's end
    // or after a hash that differed.
    const std::vector<TGameEvent>* Step();
    TGame& Game() const { return game; }
    // Back to the replay's start.
    void Restart();
    // The game has been brought back (RestoreSnapshot) to its state after
    // tick ticks of this replay: play goes on from there.
    void Resume(std::int32_t tick);

    const TReplay& Replay() const { return replay; }
    // Ticks played so far; the next Step plays frame Tick().
    std::int32_t Tick() const { return tick; }
    bool AtEnd() const { return tick >= replay.Ticks() || mismatch.has_value(); }
    // The stored hashes compared so far, and the first tick whose hash
    // differed.
    std::int32_t HashesChecked() const { return checked; }
    std::optional<std::int32_t> Mismatch() const { return mismatch; }
    // Whether the replay's program is another version than this one.
    bool OtherVersion() const;

private:
    void Check();

    TGame& game;
    TTickStepper* stepper;  // or none: the game itself
    TReplay replay;
    std::unique_ptr<TMatch> live_match;  // the match before the replay
    std::int32_t tick = 0;
    std::int32_t checked = 0;
    std::optional<std::int32_t> mismatch;
};
