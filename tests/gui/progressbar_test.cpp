// The progress bar on the pixels of a real bitmap.

#include "view/progressbar.h"
#include "app/desktop/qimagecanvas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

constexpr TColor kGrey = 13158600;

TColor At(const QImage& img, int x, int y)
{
    const QRgb c = img.pixel(x, y);
    return RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

// A health-style bar (red at 0, green at max) from (5, 10) to (187, 20).
QImage Bar(double value, double max)
{
    QImage img(192, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    TQImageCanvas canvas(img);
    DrawProgressBar(canvas, value, max, 5, 10, 187, 20, 255, 0, 0, 0, 255, 0, kGrey, 0);
    return img;
}

// The last column of row y inside the frame that holds colour c, or 5 (the
// frame) when none does.
int FilledTo(const QImage& img, int y, TColor c)
{
    int last = 5;
    for (int x = 6; x < 186; ++x)
        if (At(img, x, y) == c)
            last = x;
    return last;
}

} // namespace

TEST(ProgressBar, FrameAndBackground)
{
    const QImage img = Bar(0, 100);
    EXPECT_EQ(At(img, 5, 15), 0);    // frame, black
    EXPECT_EQ(At(img, 186, 15), 0);
    EXPECT_EQ(At(img, 100, 10), 0);
    EXPECT_EQ(At(img, 100, 19), 0);
    EXPECT_EQ(At(img, 187, 15), RGBToColor(255, 255, 255));  // outside
    EXPECT_EQ(At(img, 6, 15), kGrey);  // empty bar: only the background
}

TEST(ProgressBar, FillGrowsFromTheLeftInTheBlendedColour)
{
    struct Case {
        double value, max;
        TColor color;
        int last_column;
    } cases[] = {
        {50, 100, RGBToColor(127, 128, 0), 95},  // ends at x = 96, exclusive
        {100, 100, RGBToColor(0, 255, 0), 185},  // full: up to tx - 1, exclusive
        {25, 100, RGBToColor(191, 64, 0), 50},   // 45 px: 6..50
        {1, 100, RGBToColor(252, 3, 0), 7},      // 1.8 rounds to 2 px
    };
    for (const auto& c : cases) {
        const QImage img = Bar(c.value, c.max);
        EXPECT_EQ(At(img, 6, 15), c.color) << c.value;
        EXPECT_EQ(At(img, 6, 11), c.color) << c.value;  // fills up to the frame's top
        EXPECT_EQ(At(img, 6, 18), c.color) << c.value;
        EXPECT_EQ(FilledTo(img, 15, c.color), c.last_column) << c.value;
        if (c.last_column < 185) {
            EXPECT_EQ(At(img, c.last_column + 1, 15), kGrey) << c.value;
        }
    }
}

TEST(ProgressBar, NegativeValueShowsAnEmptyBar)
{
    const QImage img = Bar(-5, 100);
    EXPECT_EQ(At(img, 6, 15), kGrey);
    EXPECT_EQ(FilledTo(img, 15, RGBToColor(255, 0, 0)), 5);
}

TEST(ProgressBar, ValueAboveMaxFillsTheFrameAndNoMore)
{
    const QImage img = Bar(1000, 100);  // a reload of 30 s on the 3 s scale
    EXPECT_EQ(FilledTo(img, 15, RGBToColor(0, 255, 0)), 185);
    EXPECT_EQ(At(img, 186, 15), 0);                          // the frame stays
    EXPECT_EQ(At(img, 187, 15), RGBToColor(255, 255, 255));  // nothing beyond it
}
