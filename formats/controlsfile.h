#pragma once
// The players' key bindings and their file, "controls.txt": for each player
// a block of six lines, the codes of the five actions (words after a code
// are a remark) and a remark line.

#include "game/inputframe.h"
#include "formats/keynames.h"

#include <array>
#include <cstdint>
#include <string>

class TTextFile;

inline constexpr const char* CONTROLS_FILE = "controls.txt";
// What a player is told when the file is not there.
inline constexpr const char* CONTROLS_MISSING_HINT =
    "Press Controls, then Save: that writes the file with the keys shown there.";

// Key codes, one row per player in the order of TControlSlot.
using TKeyBindings = std::array<std::array<std::uint8_t, ACTION_COUNT>, FRAME_SEATS>;

struct TControls {
    TKeyBindings keys{};
    std::array<std::string, 4> remarks;  // each block's sixth line
};

// Which actions of each player.
using TActionMask = std::array<std::array<bool, ACTION_COUNT>, FRAME_SEATS>;

// The bindings and remarks the game ships with (data/controls.txt).
TControls DefaultControls();
// Reads the blocks of f into keys, each code as it is read, and, when
// remarks is given, each block's sixth line into it. Throws TTextFileError
// on a word where a code belongs, a code outside 0 to 255, or a file that
// ends before the last code; the message names the player and the action.
// What was read before stays in keys, every action it did not reach has
// NO_KEY, and the remarks it did not reach stay as they were.
void ReadControls(TTextFile& f, TKeyBindings& keys, std::array<std::string, 4>* remarks = nullptr);

// "controls.txt" as far as it reads: what the file gives, and what stopped
// the reading. A file that ends early or holds a mistake still gives every
// key before that point.
struct TControlsReading {
    TControls controls;  // keys the file does not give: NO_KEY; remarks: the shipped ones
    std::string error;   // the reading's TTextFileError message; "" when the whole file reads
};
TControlsReading ReadControlsFile();
// The players' keys of "controls.txt" into keys, as each game starts: the
// errors and partial results of ReadControls, and a folder without the
// file is told how to make one.
void LoadKeyBindings(TKeyBindings& keys);

// Gives each action without a key its default key, unless another action
// has that key already (it then stays without one). Returns the actions it
// gave a key.
TActionMask FillFromDefaults(TKeyBindings& keys);
// The actions without a key, named for the players ("Player 2's \"Fire\"
// has no key. ..."); "" when every action has one.
std::string UnboundActions(const TKeyBindings& keys);

// Writes "controls.txt" in one step: each code with its key's name and its
// action as the line's remark, each block's remark line. Throws
// TTextFileError when it cannot be written, or when an action has no key
// (UnboundActions) and nothing is written; the old file is then whole.
void SaveControls(const TControls& controls);
// The action's name as the Controls window and the file show it.
std::string ActionName(TControlSlot action);
