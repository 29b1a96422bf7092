#pragma once
// Records the games a driver plays (the game loop, a machine of a network
// game, the network host), each into a file of its own, as it goes: the
// header before the first tick, every frame after its tick, a state hash
// every REPLAY_HASH_EVERY ticks and the end when the game ends. A
// recording that cannot be written ends quietly and says why (Error); the
// game never waits for it.

#include "formats/replay.h"
#include "formats/replaywriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

class TGame;

class TReplayRecorder {
public:
    // prune: keep only the newest replays of the folder (the player's
    // folder); without it every game stays (the simulator's --record).
    explicit TReplayRecorder(std::filesystem::path folder, bool prune = true);
    ~TReplayRecorder();
    TReplayRecorder(const TReplayRecorder&) = delete;
    TReplayRecorder& operator=(const TReplayRecorder&) = delete;

    // The game begins with this header; a game still recorded ends as
    // stopped. The game's state is hashed as it goes, until it ends.
    void Begin(const TReplayHeader& header, const TGame& game);
    // The game has just stepped by frame. A driver whose game has gone on
    // past the tick recorded (a machine playing ahead of the host) gives the
    // state hash after it, which is asked for at every REPLAY_HASH_EVERY-th
    // tick; without it the game's own is recorded.
    void Tick(const TInputFrame& frame, std::optional<std::uint64_t> state_hash = std::nullopt);
    // The game ended: winner is a seat, WINNER_NOBODY or WINNER_STOPPED.
    void Finish(std::int32_t winner);

    bool Recording() const { return writer != nullptr; }
    // The file of the game recorded last, or now.
    const std::filesystem::path& File() const { return file; }
    // Why the last recording stopped early ("" when none did); cleared by
    // the next Begin.
    const std::string& Error() const { return error; }
    // The same, once: "" after it has been asked for.
    std::string Untold();

private:
    void Drain();
    void Fail(const std::string& why);

    std::filesystem::path folder;
    bool prune;
    std::unique_ptr<TReplayWriter> writer;
    const TGame* recorded = nullptr;
    std::ofstream out;
    std::filesystem::path file;
    std::int32_t ticks = 0;
    std::string error;
    bool told = false;
};
