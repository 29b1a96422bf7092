/*
 * Reads the players' bindings from the controls file and decides which keys are left for pausing.
 * A player's binding takes a key away from pausing, and both the key handling and the names shown
 * for the pause keys go through that same test.
 */
#include "playing/keyboard.h"

#include "formats/textfile.h"
#include "game/gamestate.h"
#include "playing/actions.h"
#include "formats/keynames.h"

#include <array>
#include <filesystem>
#include <string>

TKeyBindings PLAYER_CONTROL{};
std::array<bool, 257> KEYSTATES{};

void LoadKeyBindings()
{
    try {
        TTextFile f(CONTROLS_FILE);
        ReadControls(f, PLAYER_CONTROL);
    } catch (const TTextFileError& e) {
        // A folder without the file (a copy of the game without its files,
        // say) is told how to make one.
        std::error_code ignored;
        // The file is looked for only after reading failed, so a file that exists but has errors
        // keeps its own message. This form of exists returns false instead of throwing when the
        // check itself fails, and the hint is then added too.
        if (!std::filesystem::exists(CONTROLS_FILE, ignored))
            throw TTextFileError(std::string(e.what()) + ". " + CONTROLS_MISSING_HINT);
        throw;
    }
}

bool KeyBound(std::int32_t key, const TKeyBindings& keys)
{
    // All seats are searched, so a key bound for a seat that nobody plays still counts as bound.
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i)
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
    // If a player has bound P, only the name of KEY_PAUSE is returned, without " or ".
    for (const std::int32_t key : {KEY_P, KEY_PAUSE})
        if (IsPauseKey(key, keys))
            names += (names.empty() ? "" : " or ") + KeyName(key);
    return names;
}

bool KeyDown(std::int32_t key, const TGameState& game)
{
    const bool recorded = key >= 0 && key <= 256;
    if (recorded && KEYSTATES[key])
        return false;
    // The actions this key presses anew, before it counts as held.
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (PLAYER_CONTROL[i][a] == key && !ActionHeld(i, static_cast<TControlSlot>(a)))
                ActionPressed(i, static_cast<TControlSlot>(a));
    if (recorded)
        KEYSTATES[key] = true;
    if (IsPauseKey(key) && !game.over)
        TogglePause(game.paused);
    return true;
}

void KeyUp(std::int32_t key)
{
    if (key >= 0 && key <= 256)
        KEYSTATES[key] = false;
}

void KeyRepeated(std::int32_t key)
{
    if (key >= 0 && key <= 256)
        KEYSTATES[key] = true;
}
