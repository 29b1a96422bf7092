#pragma once
// Files of the source tree that tests read: the shipped data files and the
// icon. Their folder is compiled into one file only (sourcetree.cpp), so
// that every other test compiles to the same object in any clone and the
// compiler cache serves them all.

#include <filesystem>

// The folder of the game's shipped files (data/).
std::filesystem::path ShippedDataFolder();
// The SVG icon the package installs.
std::filesystem::path IconSvgFile();
