// The disc numbers setting as the window draws the arena: each disc's face
// carries black digits only while the setting is on.

#include "gui/mainwindowfixture.h"
#include "game/player.h"
#include "core/rounding.h"

#include <algorithm>

namespace {

using DiscNumbersWindowTest = MainWindowTest;

// Near-black pixels (the digits, smoothed) on the disc's face, well inside
// its black rim: no shipped colour is that dark.
int BlackOnFace(const QImage& arena, const TPlayer& p)
{
    int black = 0;
    const std::int32_t cx = Round32(p.pos.x), cy = Round32(p.pos.y);
    for (std::int32_t y = cy - 6; y <= cy + 6; ++y)
        for (std::int32_t x = cx - 5; x <= cx + 5; ++x)
            if (arena.rect().contains(x, y)) {
                const QRgb c = arena.pixel(x, y);
                black += std::max({qRed(c), qGreen(c), qBlue(c)}) < 64 ? 1 : 0;
            }
    return black;
}

} // namespace

TEST_F(DiscNumbersWindowTest, DrawnOnEachDiscOnlyWhileTheSettingIsOn)
{
    EXPECT_FALSE(form->Settings().disc_numbers);  // off unless asked for
    form->StartClicked();
    for (bool on : {false, true, false}) {
        TSettings s = form->Settings();
        s.disc_numbers = on;
        ASSERT_EQ(form->ApplySettings(s), "");
        form->RedrawTimerFired();
        for (std::int32_t i = 0; i < 4; ++i) {
            const TPlayer& p = *form->Game().State().Player(i);
            if (on)
                EXPECT_GT(BlackOnFace(form->ArenaPicture(), p), 5) << i;
            else
                EXPECT_EQ(BlackOnFace(form->ArenaPicture(), p), 0) << i;
        }
    }
    EXPECT_TRUE(errors.empty());
}
