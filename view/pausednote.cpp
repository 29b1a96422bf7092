/*
 * Words the pause note, keeps it between frames, and draws it or any other note in a white frame
 * centred in the arena.
 */
#include "view/pausednote.h"

#include <algorithm>

std::string PausedMessage(const std::string& pause_keys)
{
    return pause_keys.empty() ? "Paused" : "Paused: press " + pause_keys + " to resume";
}

void TPausedNote::Draw(TCanvas& arena, const std::string& pause_keys)
{
    // Before the first note is made, named is empty too, so with empty pause_keys the comparison
    // alone would leave the note blank.
    if (note.empty() || named != pause_keys) {
        named = pause_keys;
        note = PausedMessage(pause_keys);
    }
    DrawArenaNote(arena, note);
}

void DrawArenaNote(TCanvas& arena, const std::string& note)
{
    constexpr std::int32_t kWidth = 300, kLine = 16, kMargin = 12;
    const auto lines = static_cast<std::int32_t>(std::count(note.begin(), note.end(), '\n')) + 1;
    // One line makes the frame 40 high, two make it 56.
    const std::int32_t height = 2 * kMargin + lines * kLine;
    const std::int32_t x = (arena.Width() - kWidth) / 2;
    const std::int32_t y = (arena.Height() - height) / 2;
    arena.SetPenColor(0);
    arena.SetBrushColor(RGBToColor(255, 255, 255));
    arena.Rectangle(x, y, x + kWidth, y + height);
    if (lines == 1) {
        arena.TextOut(x + kMargin, y + kMargin, note);  // no copy: a paused frame allocates nothing
        return;
    }
    std::size_t start = 0;
    for (std::int32_t i = 0; i < lines; ++i) {
        // On the last line find gives npos, which min turns into the note's length.
        const std::size_t end = std::min(note.find('\n', start), note.size());
        arena.TextOut(x + kMargin, y + kMargin + i * kLine, note.substr(start, end - start));
        start = end + 1;
    }
}
