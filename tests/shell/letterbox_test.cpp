#include "view/letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, TheContentFitsCentredAtOneScale)
{
    struct Case {
        std::int32_t w, h;
        double scale;
        std::int32_t left, top;
    } cases[] = {
        {734, 528, 1.0, 0, 0},                // as designed
        {1468, 1056, 2.0, 0, 0},              // twice in both directions
        {1920, 1080, 2.0, 226, 12},           // full HD: twice, a whole scale
        {1270, 890, 890.0 / 528, 16, 0},      // between 1 and 2: fills the height
        {734, 1000, 1.0, 0, 236},             // taller: bars above and below
        {367, 264, 0.5, 0, 0},                // the smallest window
    };
    for (const Case& c : cases) {
        const TLetterbox l = TLetterbox::Fit(c.w, c.h, 734, 528);
        EXPECT_DOUBLE_EQ(l.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(l.left, c.left) << c.w << "x" << c.h;
        EXPECT_EQ(l.top, c.top) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, BoxesScaleWithTheirEdgesAndStillTouch)
{
    const TLetterbox twice = TLetterbox::Fit(1468, 1056, 734, 528);
    EXPECT_EQ(twice.Place({1, 3, 527, 517}), (TBox{2, 6, 1054, 1034}));  // the arena
    const TLetterbox odd = TLetterbox::Fit(1270, 890, 734, 528);
    // Two boxes side by side in the design, at a scale of 1.69.
    const TBox stop = odd.Place({528, 3, 101, 37});
    const TBox start = odd.Place({629, 3, 105, 37});
    EXPECT_EQ(stop.x + stop.w, start.x);  // touching in the design, touching on screen
    EXPECT_EQ(odd.Place({1, 3, 527, 517}).x, 16 + 2);
    EXPECT_EQ(start.x + start.w, 16 + 1237);  // the right edge of the content
}
