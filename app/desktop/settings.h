#pragma once
// "settings.ini": what a player sets beyond the three text files (pads and
// their bindings, pausing when another program takes the keyboard, computer
// players, the match length, ...),
// kept beside them in the working directory and read and written through
// QSettings. A player who never changes a setting never needs the file.

#include "playing/computerplayers.h"
#include "app/desktop/gamepads.h"

#include <optional>
#include <string>

struct TSettings {
    TPadSettings pads;
    bool pause_on_focus_loss = true;
    bool disc_numbers = false;    // each disc carries its player's number
    TSeats seats;                 // the seats the computer plays, and how well
    std::int32_t first_to = 0;    // wins that take a match; 0 for none
    std::int32_t window_width = 734;  // the main window's size when not full screen
    std::int32_t window_height = 528;
    bool fullscreen = false;
    std::int32_t volume = 80;     // 0 to 100
    bool muted = false;
    // Network play: the port a hosted game listens on, the host last
    // joined, and how many of this machine's players (the first ones
    // played with keys or pads) take seats.
    std::int32_t net_port = 40123;
    std::string net_address;
    std::int32_t net_join_port = 40123;
    std::int32_t net_players = 1;
    // How this machine plays a network game: its own input after this many
    // ticks (none: chosen from the round trip), and whether it waits for
    // the host's every tick (lockstep) rather than playing ahead.
    std::optional<std::int32_t> net_input_delay;
    bool net_lockstep = false;
    // The rendezvous (HOST:PORT) that gives a hosted game an invite code
    // and finds the host of a code typed; none by default: the game knows
    // of no server of its own.
    std::string net_rendezvous;
    // The language of the windows: a shipped one's code ("de"), or none
    // for the desktop's.
    std::string language;
};

// The window sizes the settings take, in each direction.
inline constexpr std::int32_t WINDOW_SMALLEST = 200;
inline constexpr std::int32_t WINDOW_LARGEST = 16384;

// The longest match the settings take.
inline constexpr std::int32_t MATCH_LONGEST = 99;

// Reads "settings.ini"; a missing file gives the defaults without a word.
// A damaged file (not an INI file, or a value that cannot be read) gives the
// defaults for what could not be read, and *error says what is wrong, naming
// the file and the setting; the file is first copied to "settings.ini.bak",
// so that no save can destroy it, and then written anew with the settings
// read, so that the next load is quiet.
TSettings LoadSettings(std::string* error);
// Only the language of settings.ini, quietly: it is needed before any
// window, which then loads the whole file and reports what is wrong.
std::string LoadLanguageSetting();
// Writes every setting to "settings.ini". Returns "" or what went wrong;
// the previous file is then whole.
std::string SaveSettings(const TSettings& settings);
