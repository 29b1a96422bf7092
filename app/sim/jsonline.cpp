/*
 * Appends fields to one JSON object; each passes through Raw, where text longer than the opening
 * brace means an earlier field, hence a comma.
 */
#include "app/sim/jsonline.h"

#include <cstdio>

void TJsonLine::Raw(const char* name, const std::string& value)
{
    if (text.size() > 1)
        text += ", ";
    text += '"';
    text += name;
    text += "\": ";
    text += value;
}

void TJsonLine::Number(const char* name, const std::optional<double>& value, int decimals)
{
    if (!value) {
        Raw(name, "null");
        return;
    }
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, *value);
    Raw(name, digits);
}
