// Each disc's player number written on it, only when asked for.

#include "view/discnumbers.h"

#include "game/player.h"
#include "support/recordingcanvas.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using DiscNumbersTest = WorldTest;

namespace {

std::vector<Figure> Texts(const RecordingCanvas& canvas)
{
    std::vector<Figure> out;
    std::copy_if(canvas.figures.begin(), canvas.figures.end(), std::back_inserter(out),
                 [](const Figure& f) { return f.kind == "text"; });
    return out;
}

} // namespace

TEST_F(DiscNumbersTest, EachLivingDiscCarriesItsNumberOnItsOwnColour)
{
    ASSERT_EQ(StartGame(), "");
    Game().dead[2] = true;  // a dead player's disc is gone, and so its number
    const TDiscShifts shifts = {TVector2(0, 0), TVector2(4, -2), TVector2(0, 0), TVector2(0, 0)};
    RecordingCanvas arena;
    DrawDiscNumbers(Game(), arena, &shifts);
    const std::vector<Figure> texts = Texts(arena);
    ASSERT_EQ(texts.size(), 3u);
    const std::int32_t seats[3] = {0, 1, 3};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::int32_t i = seats[k];
        const TPlayer* p = Game().Player(i);
        EXPECT_EQ(texts[k].text, std::to_string(i + 1));
        EXPECT_EQ(texts[k].brush, p->pattern->inards);
        // The digit's box lies on the disc's face, within its 10-pixel rim.
        const TVector2& shift = shifts[static_cast<std::size_t>(i)];
        EXPECT_LE(std::abs(texts[k].x1 + 3 - (p->pos.x + shift.x)), 1.0) << i;
        EXPECT_LE(std::abs(texts[k].y1 + 7 - (p->pos.y + shift.y)), 1.0) << i;
    }
}
