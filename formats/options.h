#pragma once
// The players' personal options and their file, "options.txt" in the working
// directory: sixteen lines, four per player (name, acceleration, turning
// rate, colour).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TTextFile;

class TPlayerData {
public:
    std::string name;
    std::int32_t acceleration = 0;  // pixels per second per second ("Speed up")
    std::int32_t turn_rate = 0;     // radians per second ("Handling")
    std::int32_t color = 0;     // red + 256 * green + 65536 * blue
};

// Entry i belongs to player i; entries 0 to 3 are used, entry 4 never is.
extern std::array<std::unique_ptr<TPlayerData>, 5> OPT_PLAYER;

// Player i as the game ships it (the records of data/options.txt).
TPlayerData DefaultPlayerData(std::int32_t player);
// Creates the four records, empty.
void CreatePlayerData();
void FreePlayerData();

// Reads "options.txt" into the four records; without the file (a first
// start), every player takes the defaults (DefaultPlayerData) and nothing is
// said. Throws TTextFileError when the file cannot be read, holds a bad
// number or ends before its sixteenth line; the players read whole before
// the error keep their values, the others take the defaults, and the message
// says which. A file that exists but fails to load is first copied to
// "options.txt.bak", so that the next save cannot destroy it; the message
// says whether that copy was made.
void LoadGameData();
// What LoadGameData reads, taken from f into the four records; the same
// errors and defaults, and no copy of anything.
void ReadGameData(TTextFile& f);
// Writes the four records to "options.txt" with CR LF line ends. Throws
// TTextFileError when the file cannot be written; the previous file is then
// left as it was.
void SaveGameData();
