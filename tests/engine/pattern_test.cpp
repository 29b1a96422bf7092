/*
 * Checks the shapes a particle can have: their identifiers and areas, the figures they draw and
 * the test for a point inside a rectangle. Drawing and hit testing share one rounding rule, halves
 * to the even neighbour, so the expected edges follow from half the size rounded that way. Figures
 * are read back from a recording canvas.
 */
#include "core/pattern.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

TEST(Pattern, IdentifiersAndAreas)
{
    EXPECT_EQ(TPattern().ID(), -1);
    EXPECT_EQ(TPatternPoint().ID(), 1);
    EXPECT_EQ(TPatternCircle(10).ID(), 2);
    EXPECT_EQ(TPatternRectangle(2, 3).ID(), 3);

    EXPECT_EQ(TPattern().Area(), 0.0);
    // The expected area uses pi cut after twelve decimals. The area with full pi differs by about
    // 8e-11, far more than the four ulps EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(TPatternCircle(10).Area(), 314.1592653589);
    EXPECT_DOUBLE_EQ(TPatternRectangle(20, 30).Area(), 600.0);
}

TEST(Pattern, PlainPatternDrawsNothing)
{
    RecordingCanvas canvas;
    TPattern().Draw(canvas, 5, 5);
    EXPECT_TRUE(canvas.figures.empty());
}

TEST(Pattern, NegativeBorderOutlinesInTheFillColour)
{
    RecordingCanvas canvas;
    TPattern p;
    p.inards = RGBToColor(255, 0, 0);
    // Any negative border is a marker and not a colour; zero is a real colour and must reach the
    // pen unchanged.
    p.border = -1;
    p.ChangeBrushAndPen(canvas);
    EXPECT_EQ(canvas.BrushColor(), RGBToColor(255, 0, 0));
    EXPECT_EQ(canvas.PenColor(), RGBToColor(255, 0, 0));
    p.border = 0;
    p.ChangeBrushAndPen(canvas);
    EXPECT_EQ(canvas.PenColor(), 0);
}

TEST(Pattern, CircleDrawsItsBoundingBox)
{
    RecordingCanvas canvas;
    TPatternCircle c(10);
    c.inards = 77;
    c.Draw(canvas, 50, 60);
    ASSERT_EQ(canvas.figures.size(), 1u);
    // The box is the centre minus and plus the radius: 50 - 10 = 40 and 60 - 10 = 50, up to 60 and
    // 70.
    EXPECT_EQ(canvas.figures[0], (Figure{"ellipse", 40, 50, 60, 70, 0, 77, {}}));
}

TEST(Pattern, RectangleDrawsWithRoundedHalfExtents)
{
    RecordingCanvas canvas;
    TPatternRectangle r(5, 7);
    r.Draw(canvas, 100, 100);
    ASSERT_EQ(canvas.figures.size(), 1u);
    // Half of 5 is 2.5, which rounds to 2, and half of 7 is 3.5, which rounds to 4, so the box
    // runs from 98 to 102 and from 96 to 104.
    EXPECT_EQ(canvas.figures[0], (Figure{"rect", 98, 96, 102, 104, 0, 0, {}}));
}

// Neighbouring odd sizes can share an extent: 3 and 5 both reach 2 either side, 7 and 9 both reach
// 4.
TEST(Pattern, RectangleExtentsRoundHalvesToEven)
{
    struct Case {
        std::int32_t size, half;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {9, 4}, {10, 5}, {11, 6}};
    for (const auto& c : cases) {
        const TPatternRectangle r(c.size, c.size);
        EXPECT_EQ(r.Right(), c.half) << c.size;
        EXPECT_EQ(r.Left(), -c.half) << c.size;
        EXPECT_EQ(r.Bottom(), c.half) << c.size;
        EXPECT_EQ(r.Top(), -c.half) << c.size;
    }
}

TEST(Pattern, IsInIncludesTheBorders)
{
    const TPatternRectangle r(10, 6);  // x 95..105, y 97..103 around (100, 100)
    struct Case {
        std::int32_t x, y;
        bool in;
    } cases[] = {
        {100, 100, true}, {95, 100, true}, {105, 100, true}, {100, 97, true},  {100, 103, true},
        {94, 100, false}, {106, 100, false}, {100, 96, false}, {100, 104, false}, {105, 103, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.IsIn(c.x, c.y, 100, 100), c.in) << c.x << "," << c.y;
}

// Point and centre are rounded separately, before they are compared, so the last two checks move
// the centre instead of the point.
TEST(Pattern, RealIsInRoundsHalvesToEvenFirst)
{
    const TPatternRectangle r(4, 4);  // reaches 2 either side
    // 2.5 rounds to 2 (inside a box around 0), 3.5 to 4 (outside).
    EXPECT_TRUE(r.IsIn(2.5, 0.0, 0.0, 0.0));
    EXPECT_FALSE(r.IsIn(3.5, 0.0, 0.0, 0.0));
    EXPECT_TRUE(r.IsIn(0.0, 0.0, 2.5, 0.0));   // centre 2, point 0: on the edge
    EXPECT_FALSE(r.IsIn(0.0, 0.0, 3.5, 0.0));  // centre 4, point 0: outside
}
