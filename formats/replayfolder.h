#pragma once
// The player's replays: "replays/" beside the game's three files. Every
// game lands there; the newest 200 games stay, or as many of the newest as
// fit in 100 MB, whichever are fewer (TReplayLimits). A game the
// player keeps moves to "replays/kept/" and is never removed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TReplayLimits {
    std::int32_t files = 200;
    std::uintmax_t bytes = 100ULL << 20;
};
inline constexpr const char* REPLAY_EXTENSION = ".replay";

struct TReplayFile {
    std::filesystem::path path;
    bool kept = false;
    std::uintmax_t bytes = 0;
};

// The replays folder of the game's working folder.
std::filesystem::path ReplaysFolder();
// Every replay of the folder and of its kept/, newest first (by the time
// the file was written, then by name).
std::vector<TReplayFile> ListReplays(const std::filesystem::path& folder);
// Removes the oldest replays beyond the limits, never a kept one nor
// spare; returns how many went.
std::int32_t PruneReplays(const std::filesystem::path& folder, const std::filesystem::path& spare = {},
                          const TReplayLimits& limits = {});
// Moves a replay into kept/ (or out of it again); returns where it is now.
// Throws std::filesystem::filesystem_error when it cannot.
std::filesystem::path KeepReplay(const std::filesystem::path& file, bool keep = true);
// A new file's path in folder for a game started at date (seconds since
// 1970): its local date and time, made unique with a number.
std::filesystem::path NewReplayPath(const std::filesystem::path& folder, std::int64_t date);
