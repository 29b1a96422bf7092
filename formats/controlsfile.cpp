/*
 * Reads and writes the controls file: for each of four players one line per action, starting with
 * a key code, then a remark line. ReadControls does the parsing both for LoadKeyBindings, which
 * lets errors through, and for ReadControlsFile, which returns the error's text beside what was
 * read. FillFromDefaults gives keys to actions left on NO_KEY, UnboundActions words a message
 * about those still without one, and SaveControls refuses to write while there is such a message.
 * Lines are known by their position alone, so reading and writing must go through players and
 * slots in the same order.
 */
#include "formats/controlsfile.h"

#include "formats/textfile.h"
#include "formats/keynames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// A code line: the code in the first five columns, the key's name in the
// next seven, the action as the rest, as the shipped file has them.
std::string CodeLine(std::int32_t code, TControlSlot action)
{
    std::string line = std::to_string(code);
    // A long text widens its column instead of being cut, and a space always follows it: "87" is
    // padded to 5 characters, while a line of 14 after the label grows to 15 instead of 12.
    line.resize(std::max<std::size_t>(line.size() + 1, 5), ' ');
    line += KeyLabel(code);
    line.resize(std::max<std::size_t>(line.size() + 1, 12), ' ');
    std::string remark = ActionName(action);
    // Lowers the first letter by its distance in ASCII, which needs a name that is not empty and
    // starts with a capital.
    remark[0] = static_cast<char>(remark[0] - 'A' + 'a');
    return line + remark;
}

} // namespace

std::string ActionName(TControlSlot action)
{
    switch (action) {
    case CONTROL_ACCELERATE:
        return "Accelerate";
    case CONTROL_LEFT:
        return "Turn left";
    case CONTROL_RIGHT:
        return "Turn right";
    case CONTROL_FIRE:
        return "Fire";
    case CONTROL_WEAPON:
        return "Change weapon";
    }
    return {};
}

TControls DefaultControls()
{
    TControls c;
    // Each row holds one player's keys in slot order, the order in which the file's lines are read
    // and written.
    const std::uint8_t keys[4][ACTION_COUNT] = {
        {87, 65, 68, 83, 81}, {84, 70, 72, 71, 82}, {73, 74, 76, 75, 85}, {38, 37, 39, 40, 13}};
    for (std::int32_t i = 0; i < 4; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            c.keys[i][a] = keys[i][a];
    c.remarks = {
        "Player 1 (Ruby): W A S D and Q, left hand on the left of the keyboard",
        "Player 2 (Jade): T F G H and R, in the middle of the letters",
        "Player 3 (Cobalt): I J K L and U, right hand on the letters",
        "Player 4 (Amber): the arrow keys and Enter",
    };
    return c;
}

void ReadControls(TTextFile& f, TKeyBindings& keys, std::array<std::string, 4>* remarks)
{
    // Nothing of an older reading may pass for what this file gives.
    for (auto& player : keys)
        player.fill(NO_KEY);
    for (std::int32_t i = 0; i < 4; ++i) {
        for (std::int32_t slot = 0; slot < ACTION_COUNT; ++slot) {
            const std::string key = "player " + std::to_string(i + 1) + "'s \"" +
                                    ActionName(static_cast<TControlSlot>(slot)) + "\" key";
            // Tested before the token is read, so that a short file is reported by the first key
            // it lacks.
            if (f.EofBeforeNumber())
                throw f.Error("the file ends before " + key);
            const std::string_view token = f.NextToken();
            std::int32_t code = 0;
            switch (ParseInt(token, code)) {
            case TNumberParse::NOT_A_NUMBER:
                // A word where a code belongs is most often a remark line
                // that is missing above, which shifted every line after it.
                throw f.Error(key + " should be a number, found " + TTextFile::Quoted(token) +
                              (i > 0 ? " (is a remark line missing above?)" : ""));
            case TNumberParse::OUT_OF_RANGE:
                // Sends a number too large for code into the same range error as 256 or -3; the
                // message quotes the token as it was written.
                code = -1;
                break;
            case TNumberParse::OK:
                break;
            }
            if (code < 0 || code > 255)
                throw f.Error(key + " is " + TTextFile::Quoted(token) + ": a key code is 0 to 255");
            keys[i][slot] = static_cast<std::uint8_t>(code);
            // Only the number counts: the label and action name after it are for people and may
            // say anything.
            f.SkipLine();
        }
        // The block's sixth line, whatever it holds; the last may be missing.
        if (remarks)
            (*remarks)[i] = f.ReadLine();
        else
            f.SkipLine();
    }
}

void LoadKeyBindings(TKeyBindings& keys)
{
    try {
        TTextFile f(CONTROLS_FILE);
        ReadControls(f, keys);
    } catch (const TTextFileError& e) {
        std::error_code ignored;
        // The hint is added only when exists finds no file. The error_code form keeps exists from
        // throwing an error of its own in place of the one being handled; otherwise that one goes
        // on unchanged.
        if (!std::filesystem::exists(CONTROLS_FILE, ignored))
            throw TTextFileError(std::string(e.what()) + ". " + CONTROLS_MISSING_HINT);
        throw;
    }
}

TControlsReading ReadControlsFile()
{
    TControlsReading r;
    // These stand in for the remarks that reading does not reach when it stops at an error.
    r.controls.remarks = DefaultControls().remarks;
    try {
        TTextFile f(CONTROLS_FILE);
        ReadControls(f, r.controls.keys, &r.controls.remarks);
    } catch (const TTextFileError& e) {
        // When a line is at fault, the keys before it are kept and those from it on are NO_KEY.
        r.error = e.what();
    }
    return r;
}

TActionMask FillFromDefaults(TKeyBindings& keys)
{
    const TKeyBindings defaults = DefaultControls().keys;
    // Looks at keys while they are being filled, so a default that any player already uses is
    // passed over. If player 2 fires with 87, player 1's first action, whose default is 87, stays
    // on NO_KEY if it was empty.
    const auto taken = [&keys](std::uint8_t key) {
        for (std::int32_t i = 0; i < 4; ++i)
            for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
                if (keys[i][a] == key)
                    return true;
        return false;
    };
    TActionMask filled{};
    for (std::int32_t i = 0; i < 4; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (keys[i][a] == NO_KEY && !taken(defaults[i][a])) {
                keys[i][a] = defaults[i][a];
                filled[i][a] = true;
            }
    return filled;
}

std::string UnboundActions(const TKeyBindings& keys)
{
    std::string names;  // "Player 2's "Turn left" and "Fire"; Player 4's "Fire""
    std::size_t count = 0;
    for (std::int32_t i = 0; i < 4; ++i) {
        std::vector<std::string> actions;
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (keys[i][a] == NO_KEY)
                actions.push_back("\"" + ActionName(static_cast<TControlSlot>(a)) + "\"");
        if (actions.empty())
            continue;
        count += actions.size();
        names += (names.empty() ? "Player " : "; Player ") + std::to_string(i + 1) + "'s " + actions[0];
        // Starts at 1 because the first action went in with the player's name. Commas join the
        // actions up to the last, which gets "and": "a", "b" and "c".
        for (std::size_t k = 1; k < actions.size(); ++k)
            names += (k + 1 < actions.size() ? ", " : " and ") + actions[k];
    }
    // The empty text is the sign that every action has a key, and SaveControls relies on it.
    if (count == 0)
        return {};
    if (count == 1)
        return names + " has no key. Click its cell and press a key.";
    return "These actions have no key: " + names + ". Click each cell and press a key.";
}

void SaveControls(const TControls& c)
{
    // A file with an action on no key would be read without a word, and
    // that player could not play.
    if (const std::string unbound = UnboundActions(c.keys); !unbound.empty())
        throw TTextFileError(std::string(CONTROLS_FILE) + " was not saved: " + unbound);
    // Made only after the check above, so a refused save never gets as far as the writer.
    TTextFileWriter w(CONTROLS_FILE);
    for (std::int32_t i = 0; i < 4; ++i) {
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            w.WriteLine(CodeLine(c.keys[i][a], static_cast<TControlSlot>(a)));
        // Written even when the remark is empty, since ReadControls takes a line here whatever it
        // holds and would otherwise swallow the next player's first key.
        w.WriteLine(c.remarks[i]);
    }
    w.Commit();
}
