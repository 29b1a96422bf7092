#include "shell/pausednote.h"

#include "input/keyboard.h"

namespace {

// The note, built again only when the keys it names change, so that a
// paused frame allocates nothing.
const std::string& PausedNote()
{
    static TKeyBindings named{};
    static std::string note;
    if (note.empty() || named != PLAYER_CONTROL) {
        named = PLAYER_CONTROL;
        note = PausedMessage();
    }
    return note;
}

} // namespace

std::string PausedMessage()
{
    const std::string keys = PauseKeyNames();
    return keys.empty() ? "Paused" : "Paused: press " + keys + " to resume";
}

void DrawPausedNote(TCanvas& arena)
{
    DrawArenaNote(arena, PausedNote());
}

void DrawArenaNote(TCanvas& arena, const std::string& note)
{
    constexpr std::int32_t kWidth = 300, kHeight = 40;
    const std::int32_t x = (arena.Width() - kWidth) / 2;
    const std::int32_t y = (arena.Height() - kHeight) / 2;
    arena.SetPenColor(0);
    arena.SetBrushColor(RGBToColor(255, 255, 255));
    arena.Rectangle(x, y, x + kWidth, y + kHeight);
    arena.TextOut(x + 12, y + 12, note);
}
