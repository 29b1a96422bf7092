/*
 * Turns key codes into held flags, pause toggles and player actions. KeyDown is the path for a new
 * press, KeyRepeated restores the flag alone, and KeyUp clears it. A key bound to a player loses
 * its pause role, so the bindings decide what P and Pause do.
 */
#include "input/keyboard.h"

#include "input/actions.h"
#include "input/keynames.h"
#include "shell/gametick.h"
#include "shell/world.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

bool KeyBound(std::int32_t key, const TKeyBindings& keys)
{
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (keys[i][a] == key)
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

void KeyDown(std::int32_t key, TGameHost& host)
{
    const bool recorded = key >= 0 && key <= 256;
    // A recorded key that is already down does nothing more; a code outside 0 to 256 has no flag,
    // so each of its calls counts as a new press.
    if (recorded && KEYSTATES[key])
        return;
    // The actions this key presses anew, before it counts as held; kept on
    // the stack, since keys come in the middle of play.
    std::array<std::pair<std::int32_t, TControlSlot>, std::tuple_size_v<TKeyBindings> * ACTION_COUNT> pressed;
    std::size_t pressed_count = 0;
    // This must run before the flag is set: afterwards ActionHeld would be true for every action
    // on this key, and none would count as new.
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (PLAYER_CONTROL[i][a] == key && !ActionHeld(i, static_cast<TControlSlot>(a)))
                pressed[pressed_count++] = {i, static_cast<TControlSlot>(a)};
    if (recorded)
        KEYSTATES[key] = true;
    host.LogLine("Key id: " + std::to_string(key));
    if (IsPauseKey(key) && !END_GAME) {
        SetPaused(!PAUSED);
        return;
    }
    // One key may serve several players, so a single press can act for each of them.
    for (std::size_t k = 0; k < pressed_count; ++k)
        ActionPressed(pressed[k].first, pressed[k].second);
}

void KeyUp(std::int32_t key)
{
    if (key >= 0 && key <= 256)
        KEYSTATES[key] = false;
}

void KeyRepeated(std::int32_t key)
{
    // A key still down after ReleaseAllInput counts as held again from its next repeat, without
    // the immediate action of a press.
    if (key >= 0 && key <= 256)
        KEYSTATES[key] = true;
}
