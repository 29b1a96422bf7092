#pragma once
// The program's game state from set-up to teardown.
//
// The game keeps its state in globals: the clock GAME_TIME, the flags
// END_GAME, INTERRUPT and PAUSED, the world PS with its groups and PLAYERS,
// PLAYER_DEAD, KEYSTATES and the other sources' held actions, who plays
// each seat (PLAYED_BY), the weapon table, the pending bullet events BIS,
// the option records OPT_PLAYER and the match's scores. A session is the one place that sets them up and
// clears them again. The main window holds one for the program's
// lifetime, the simulator one per run and every test fixture one per test,
// so that runs made one after another in one process start alike. Only one
// session exists at a time.

#include <cstdint>
#include <optional>

class TGameSession {
public:
    // The state of a program that has just started: an empty event stack,
    // the clock at 42, no world and no game running, no key held, four empty
    // option records (LoadGameData fills them). The random source starts from seed, or from the
    // system clock without one.
    explicit TGameSession(std::optional<std::uint64_t> seed = std::nullopt);
    // A world still there goes without a trace (its bullets post nothing and
    // the options file is not written: Stop first for that), the pending
    // events are freed without being carried out, and every global is as
    // before the session.
    ~TGameSession();
    TGameSession(const TGameSession&) = delete;
    TGameSession& operator=(const TGameSession&) = delete;

private:
    static void Clear();
};
