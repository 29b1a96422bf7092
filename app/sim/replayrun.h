#pragma once
// The simulator's --replay: a replay file played at full speed, every
// stored state hash checked, and one line of JSON: the ticks played, the
// last state hash, how many stored hashes were checked and whether all
// matched.

#include <cstdint>
#include <cstdio>
#include <filesystem>

// The exit status: 0 when the whole replay played and every stored hash
// matched, 1 when a hash differed or the file is cut short, 2 when the file
// cannot be played at all (its message goes to err). threads share the
// sweeps, the caller's among them.
// With synctest (a depth, 0 for none), every tick is played again after
// rolling back that many (playing/synctest), and the JSON says what that
// found; a tick that differs makes the status 1.
int RunReplayFile(const std::filesystem::path& file, std::int32_t threads, std::FILE* out, std::FILE* err,
                  std::int32_t synctest = 0);
