#pragma once
// The message of the file error that an action raises, or "" when it raises
// none: lets a test compare the exact text the player would be shown.

#include "formats/textfile.h"

#include <string>

template <class F>
std::string FileErrorOf(F&& action)
{
    try {
        action();
    } catch (const TTextFileError& e) {
        return e.what();
    }
    return "";
}
