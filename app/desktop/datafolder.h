#pragma once
// The folder the game reads and writes its files in.
//
// Started from a build tree (./run), the game stays in the working directory.
// Installed, it finds its shipped files in <bin>/../share/zozoviriroduva and
// plays in a folder of the player's own, $XDG_DATA_HOME/zozoviriroduva, made
// on first start and seeded with the shipped files. A file already there is
// never replaced: it is the player's.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The files the game ships with, which a new player's folder starts with.
inline constexpr std::array<const char*, 3> SHIPPED_FILES = {"weapons.txt", "controls.txt", "options.txt"};

// The installed shipped files beside the executable's folder: exe_dir/../
// share/zozoviriroduva when it holds any of them, "" otherwise (a build tree).
std::filesystem::path InstalledDefaults(const std::filesystem::path& exe_dir);

// The README the end of a game points to: beside an install, where the
// package puts it (exe_dir/../share/doc/zozoviriroduva/README.md); beside a
// build tree, the source tree's own (README.md beside CMakeLists.txt in a
// folder above the program); the installed one's usual place otherwise.
std::filesystem::path ReadmeLocation(const std::filesystem::path& exe_dir);

// The player's folder: xdg_data_home/zozoviriroduva when that is an absolute
// path, home/.local/share/zozoviriroduva otherwise; "" when there is no home
// either. Null stands for an unset variable.
std::filesystem::path PlayerFolder(const char* xdg_data_home, const char* home);

// Copies every shipped file that `to` does not have yet from `from`. Never
// replaces anything in `to`; a shipped file that is missing is skipped (the
// game reports a missing file when it reads it). Returns one line for each
// file that could not be copied; the others are copied all the same.
std::vector<std::string> SeedFolder(const std::filesystem::path& from, const std::filesystem::path& to);

struct TDataFolder {
    std::filesystem::path folder;  // the working directory the game plays in
    std::string problem;           // "" or what the player should be told
};

// The start-up step: when exe_dir belongs to an install, makes the player's
// folder, seeds it and makes it the working directory. When the folder
// cannot be made, the game stays in the working directory and `problem`
// says why.
TDataFolder EnterDataFolder(const std::filesystem::path& exe_dir, const char* xdg_data_home, const char* home);

// The running program's folder, and the home folder ($HOME, or the
// password database's when HOME is unset or empty); "" when unknown.
std::filesystem::path ExecutableFolder();
std::string HomeFolder();
