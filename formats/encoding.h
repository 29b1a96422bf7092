#pragma once
// The text of the game's files is UTF-8. A line that is not (a name saved
// by a program that writes Latin-1 or Windows-1252, "Zoë" as the one byte
// 0xEB) is read as Windows-1252, which Latin-1's printable characters are
// part of, and so becomes UTF-8 when the file is written again.

#include <string>
#include <string_view>

bool IsUtf8(std::string_view text);
// Every byte as the Windows-1252 character it stands for; the five bytes
// that code page leaves undefined become the control characters of the same
// number, so that every byte reads as some character and nothing is lost.
std::string FromWindows1252(std::string_view text);
// The text itself when it is UTF-8, or else read as Windows-1252.
std::string AsUtf8(std::string_view text);
