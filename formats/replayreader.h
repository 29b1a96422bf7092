#pragma once
// Reads a replay file, trusting nothing in it: every length, count and
// value is checked before it is used, and what a file can make the reader
// allocate is bounded by the limits below, whatever the file claims.
//
// A file of another format is refused with both formats named. A file cut
// short plays up to its last whole block (TReplay::cut says where it ends);
// a damaged or hostile one is refused with what is wrong.

#include "formats/bytestream.h"
#include "formats/replay.h"

#include <cstdint>
#include <filesystem>
#include <span>

// The largest file read, and the most its body may inflate to: four hours
// of the busiest frames take under 24 MB.
inline constexpr std::size_t REPLAY_MAX_FILE = 16 << 20;
inline constexpr std::size_t REPLAY_MAX_BODY = 32 << 20;
// The decompressor's window: at most 4 MB, whatever a file asks for.
inline constexpr int REPLAY_WINDOW_LOG_MAX = 22;

// Throws TReplayError, whose message says what is wrong.
TReplay DecodeReplay(std::span<const std::uint8_t> bytes);
// The same for a file; the message begins with the file's name.
TReplay ReadReplayFile(const std::filesystem::path& file);
