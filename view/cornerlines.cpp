#include "view/cornerlines.h"

#include <algorithm>

void DrawCornerLines(TCanvas& arena, const std::vector<std::string>& lines)
{
    // The canvas does not measure text: a character of its font is taken
    // as 6 pixels wide, a little more than most are.
    constexpr std::int32_t kCharWidth = 6, kLine = 16, kMargin = 6, kInset = 4;
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    const std::int32_t width =
        std::min(2 * kMargin + static_cast<std::int32_t>(longest) * kCharWidth, arena.Width() - 2 * kInset);
    const std::int32_t height = 2 * kMargin + static_cast<std::int32_t>(lines.size()) * kLine;
    arena.SetPenColor(0);
    arena.SetBrushColor(RGBToColor(255, 255, 255));
    arena.Rectangle(kInset, kInset, kInset + width, kInset + height);
    for (std::size_t i = 0; i < lines.size(); ++i)
        arena.TextOut(kInset + kMargin, kInset + kMargin + static_cast<std::int32_t>(i) * kLine, lines[i]);
}
