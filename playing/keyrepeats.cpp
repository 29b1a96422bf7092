/*
 * Keeps each key's last release time and takes a press at that time as a repeat, except at 0, the
 * table's initial value.
 */
#include "playing/keyrepeats.h"

void TKeyRepeats::Released(std::int32_t key, std::uint64_t time)
{
    if (key >= 0 && key < static_cast<std::int32_t>(released_at.size()))
        released_at[key] = time;
}

bool TKeyRepeats::IsRepeat(std::int32_t key, std::uint64_t time) const
{
    return key >= 0 && key < static_cast<std::int32_t>(released_at.size()) && time != 0 && released_at[key] == time;
}
