#pragma once
// Watching a replay: its game played at a chosen speed, paused, stepped a
// tick at a time and moved to any moment. A second game of the watch's own
// plays the replay through at full speed between the frames of the watch
// (IndexFor), from the moment the replay is opened, and its state is kept
// every INDEX_EVERY ticks (the index); a move restores the nearest state
// kept at or before the target into the game watched and plays on from
// there, so that any moment of a long game is reached at once. A move
// beyond the index never plays the way there at once: it becomes the
// watch's target, which the index's growth reaches between frames (the
// watch stands still meanwhile, and says how far it has come), so that the
// window answers at every moment.
//
// The watch ends where the replay ends, or at the first tick whose stored
// hash differs (the game no longer plays as recorded), and says why.

#include "game/game.h"
#include "game/gameevents.h"
#include "game/inputframe.h"
#include "game/snapshot.h"
#include "formats/replay.h"
#include "playing/gamedriver.h"
#include "playing/replayplayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TGameHost;

class TReplayWatch : public TGameDriver {
public:
    static constexpr std::int32_t INDEX_EVERY = 300;  // three seconds of play
    // The farthest a move plays at once (a tenth of a second of work, or
    // so): a move of five seconds from anywhere, and any move the index
    // covers.
    static constexpr std::int32_t AT_ONCE = 600;
    static constexpr std::array<double, 7> SPEEDS = {0.25, 0.5, 1, 2, 4, 8, 16};
    // The most ticks one Advance plays; a slow machine watches slower
    // rather than freezing.
    static constexpr std::int32_t MAX_CATCH_UP = 80;

    // Opens the replay in game (which must run no game) at its start; host
    // hears of its events while it plays (not while the index grows nor
    // during a move). The index is played in a game of the watch's own.
    TReplayWatch(TGame& game, TGameHost& host, TReplay replay);
    ~TReplayWatch() override;

    // The window's frames: the watch at its speed, and the index grows for
    // a few milliseconds, the longer while a move waits for it.
    void Run(double real_ms) override;

    // Grows the index for about budget_ms of real time, the index's game
    // playing on; the game watched is left as it stands. False once the
    // whole game is indexed.
    bool IndexFor(double budget_ms);
    bool Indexed() const { return indexed; }

    // Real time has passed: the ticks it makes up at the present speed,
    // unless paused.
    void Advance(double real_ms);
    bool Paused() const { return paused || AtEnd(); }
    void SetPaused(bool pause) { paused = pause; }
    void TogglePause() { paused = !paused; }
    double Speed() const { return SPEEDS[speed]; }
    void Faster();
    void Slower();

    // To tick (clamped to the watch's length): the state after that many
    // ticks, at once when a state kept (or where the watch stands) is within
    // AT_ONCE ticks before it; otherwise it is the target (Seeking), reached
    // by IndexFor. A seek at once forgets a target.
    void Seek(std::int32_t tick);
    // Moves by ticks (±1, or ±5 seconds as 500), from the target if any.
    void Move(std::int32_t ticks) { Seek((target ? *target : Tick()) + ticks); }
    bool Seeking() const { return target.has_value(); }
    // The target, or where the watch stands.
    std::int32_t Target() const { return target ? *target : Tick(); }
    // How far the index has come towards the target: 0 to 1 (1 when not
    // seeking).
    double SeekProgress() const;

    std::int32_t Tick() const { return player.Tick(); }
    // Where the watch ends: the replay's length, or the tick whose hash
    // differed.
    std::int32_t End() const { return end; }
    bool AtEnd() const { return Tick() >= end; }
    // The frame of the last tick played (nothing held before the first).
    TInputFrame LastFrame() const;
    const TReplay& Replay() const { return player.Replay(); }
    // What the player should know of this replay: another version, a file
    // cut short, a game that no longer plays as recorded ("" for nothing).
    const std::vector<std::string>& Notes() const { return notes; }
    // How many states are kept (the index).
    std::int32_t IndexSize() const { return static_cast<std::int32_t>(index.size()); }

private:
    // A stored hash differed at the tick the player (watched or indexing)
    // stands at: the watch ends there.
    void Differs(std::int32_t tick);
    // After every tick the index's game played: the state kept every
    // INDEX_EVERY ticks.
    void Indexed(std::int32_t tick);
    // The furthest tick a state kept stands at, at or before tick.
    std::int32_t KeptBefore(std::int32_t tick) const;
    // Plays from the nearest state kept, or from where the watch stands, to
    // tick (at most AT_ONCE ticks away).
    void Reach(std::int32_t tick);

    TGameHost& host;
    TReplayPlayer player;  // in the game watched
    // The game that plays ahead for the index, and its player.
    std::unique_ptr<TGame> ahead;
    std::unique_ptr<TReplayPlayer> ahead_player;
    std::vector<TSnapshot> index;  // index[k]: the state after k x INDEX_EVERY ticks
    std::int32_t end = 0;
    std::optional<std::int32_t> target;  // of a seek beyond the index
    std::int32_t target_from = 0;        // where the index stood when it was set
    bool indexed = false;
    bool differs = false;  // a stored hash differed (at end)
    std::size_t speed = 2;  // 1x
    bool paused = false;
    double pending_ms = 0.0;
    std::vector<std::string> notes;
};

// "m:ss" for a tick of a game.
std::string TickTime(std::int32_t tick);
