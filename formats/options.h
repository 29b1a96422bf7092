#pragma once
// The players' options file, "options.txt" in the working directory:
// sixteen lines, four per player (name, acceleration, turning rate,
// colour). The game loop keeps the options of the games played at this
// machine (TPlayerOptions) and writes them after each game (StopLocalGame);
// whoever makes the loop reads them into it first.

#include "game/playerdata.h"

class TTextFile;

inline constexpr const char* OPTIONS_FILE = "options.txt";
// Where a file that fails to load is kept before it is ever written over.
inline constexpr const char* OPTIONS_BACKUP_FILE = "options.txt.bak";

// Reads "options.txt" into options; without the file (a first start),
// every player takes the defaults (DefaultPlayerData) and nothing is said.
// Throws TTextFileError when the file cannot be read, holds a bad number
// or ends before its sixteenth line; the players read whole before the
// error keep their values, the others take the defaults, and the message
// says which. A file that exists but fails to load is first copied to
// "options.txt.bak", so that the next save cannot destroy it; the message
// says whether that copy was made.
void LoadOptions(TPlayerOptions& options);
// What LoadOptions reads, taken from f; the same errors and defaults, and
// no copy of anything.
void ReadOptions(TTextFile& f, TPlayerOptions& options);
// Writes the options to "options.txt" with CR LF line ends. Throws
// TTextFileError when the file cannot be written; the previous file is then
// left as it was.
void SaveOptions(const TPlayerOptions& options);
