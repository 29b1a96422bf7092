#pragma once
// Replays: every game kept as a small file from which it plays again, bit
// for bit: what the game started from, its input frames, and now and then
// a hash of its state to prove that it still plays the same. The writer
// (replaywriter) makes one as a game is played (playing/recorder), the
// reader (replayreader) checks and reads one, a replay player steps a game
// through one (playing/replayplayer) and the watch moves to any moment of it
// (playing/replaywatch), and the folder (replayfolder) keeps the player's
// newest ones.
//
// This file: what a replay holds, once read.

#include "game/gamesetup.h"
#include "game/inputframe.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file's layout; a reader refuses any other (replayreader.h).
inline constexpr std::uint16_t REPLAY_FORMAT = 1;
// A state hash is kept after every this many ticks.
inline constexpr std::int32_t REPLAY_HASH_EVERY = 100;
// The longest game a replay may hold, four hours of play: it bounds what a
// reader allocates for a file, whatever the file claims.
inline constexpr std::int32_t REPLAY_MAX_TICKS = 4 * 60 * 60 * 100;

// Who played a seat: a person, or the computer at a level.
enum class TSeatPlayer : std::uint8_t { PERSON, EASY, NORMAL, HARD };

struct TReplayHeader {
    std::string game_version;  // the program that recorded it, "0.1.0"
    std::string build;         // which build of that version
    TGameSetup setup;
    std::int32_t match_first_to = 0;  // the match setting
    std::array<std::int32_t, 4> match_wins{};  // the wins before this game
    std::array<TSeatPlayer, 4> seats{};
    std::int64_t date = 0;  // the game's start, seconds since 1970 (UTC)
};

// How a game ended.
inline constexpr std::int32_t WINNER_NOBODY = -1;   // the last fell together
inline constexpr std::int32_t WINNER_STOPPED = -2;  // stopped before its end

struct TReplayEnd {
    std::int32_t ticks = 0;
    std::int32_t winner = WINNER_STOPPED;  // a seat, or one of the above
    std::uint64_t state_hash = 0;          // after the last tick
};

struct TReplay {
    TReplayHeader header;
    std::vector<TInputFrame> frames;  // frame t drives tick t + 1
    // hashes[k]: the state hash after tick (k + 1) x REPLAY_HASH_EVERY.
    std::vector<std::uint64_t> hashes;
    std::optional<TReplayEnd> end;  // absent in a file cut short
    // Why the file ends before its end ("" for a whole file).
    std::string cut;

    std::int32_t Ticks() const { return static_cast<std::int32_t>(frames.size()); }
};
