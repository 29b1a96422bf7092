#pragma once
// "weapons.txt": the weapon count, then eight lines per weapon, each value
// within its range (TWeaponRange), read over the built-in weapons.

#include <string>

class TTextFile;
struct TWeaponTable;

inline constexpr const char* WEAPONS_FILE = "weapons.txt";

// The built-in weapons (InitBuiltInWeapons), then reads "weapons.txt"
// over them. Without the file, or with one that holds nothing but blanks
// and line ends, the built-in weapons play, and the returned note says so
// ("" otherwise). Throws TTextFileError when the file cannot be read or
// holds a mistake, its message ending in how to get the built-in weapons
// back; the table then holds the built-in weapons overwritten up to the
// error, and four are in play unless a valid count had been read.
std::string InitWeapons(TWeaponTable& table);
// What InitWeapons reads, taken from f: the count and the records over the
// four records as they stand, with the same errors and partial results. A
// value out of its range is an error and replaces nothing. Returns false,
// and changes nothing, when f holds nothing but blanks and line ends.
bool ReadWeapons(TTextFile& f, TWeaponTable& table);
