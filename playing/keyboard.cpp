#include "playing/keyboard.h"

#include "formats/keynames.h"

bool KeyBound(std::int32_t key, const TKeyBindings& keys)
{
    for (const auto& player : keys)
        for (const std::uint8_t bound : player)
            if (bound == key)
                return true;
    return false;
}

bool IsPauseKey(std::int32_t key, const TKeyBindings& keys)
{
    return (key == KEY_P || key == KEY_PAUSE) && !KeyBound(key, keys);
}

std::string PauseKeyNames(const TKeyBindings& keys)
{
    std::string names;
    for (const std::int32_t key : {KEY_P, KEY_PAUSE})
        if (IsPauseKey(key, keys))
            names += (names.empty() ? "" : " or ") + KeyName(key);
    return names;
}
