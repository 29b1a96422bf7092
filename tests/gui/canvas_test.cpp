// The canvas over QImage covers exactly the pixels a figure's box names:
// x1 to x2 - 1 and y1 to y2 - 1.

#include "core/pattern.h"
#include "app/desktop/qimagecanvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace {

constexpr TColor kWhite = RGBToColor(255, 255, 255);

QImage White(int w = 120, int h = 120)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

TColor At(const QImage& img, int x, int y)
{
    const QRgb c = img.pixel(x, y);
    return RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

// The smallest box holding every pixel that is not white.
struct Box {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
    bool operator==(const Box&) const = default;
};

Box Painted(const QImage& img)
{
    Box b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y) != kWhite) {
                b.x1 = std::min(b.x1, x);
                b.y1 = std::min(b.y1, y);
                b.x2 = std::max(b.x2, x);
                b.y2 = std::max(b.y2, y);
            }
    return b;
}

} // namespace

TEST(Canvas, CircleOfRadiusTenAtFiftySixtyFillsItsBoxExactly)
{
    QImage img = White();
    {
        TQImageCanvas canvas(img);
        TPatternCircle c(10);
        c.inards = RGBToColor(0, 0, 255);
        c.border = RGBToColor(255, 0, 0);
        c.Draw(canvas, 50, 60);
    }
    EXPECT_EQ(Painted(img), (Box{40, 50, 59, 69}));
    // Touches the outer columns and rows, outline in the pen, inside in the brush.
    EXPECT_EQ(At(img, 40, 60), RGBToColor(255, 0, 0));
    EXPECT_EQ(At(img, 59, 60), RGBToColor(255, 0, 0));
    EXPECT_EQ(At(img, 50, 50), RGBToColor(255, 0, 0));
    EXPECT_EQ(At(img, 50, 69), RGBToColor(255, 0, 0));
    EXPECT_EQ(At(img, 50, 60), RGBToColor(0, 0, 255));
    // No antialiasing: the corners of the box stay untouched.
    EXPECT_EQ(At(img, 40, 50), kWhite);
    EXPECT_EQ(At(img, 59, 69), kWhite);
}

TEST(Canvas, SmallCirclesStayInsideTheirBoxes)
{
    for (int r = 1; r <= 12; ++r) {
        QImage img = White(60, 60);
        {
            TQImageCanvas canvas(img);
            TPatternCircle c(r);
            c.inards = 0;
            c.Draw(canvas, 30, 30);
        }
        EXPECT_EQ(Painted(img), (Box{30 - r, 30 - r, 30 + r - 1, 30 + r - 1})) << "radius " << r;
    }
}

TEST(Canvas, RectangleOutlinesInThePenAndFillsInTheBrush)
{
    QImage img = White();
    {
        TQImageCanvas canvas(img);
        canvas.SetPenColor(RGBToColor(0, 0, 0));
        canvas.SetBrushColor(RGBToColor(0, 200, 0));
        canvas.Rectangle(10, 20, 30, 25);
    }
    EXPECT_EQ(Painted(img), (Box{10, 20, 29, 24}));
    EXPECT_EQ(At(img, 10, 22), 0);
    EXPECT_EQ(At(img, 29, 22), 0);
    EXPECT_EQ(At(img, 15, 20), 0);
    EXPECT_EQ(At(img, 15, 24), 0);
    EXPECT_EQ(At(img, 15, 22), RGBToColor(0, 200, 0));
}

TEST(Canvas, DegenerateBoxesDrawNothingAndReversedCornersAreOrdered)
{
    QImage img = White();
    {
        TQImageCanvas canvas(img);
        canvas.SetPenColor(0);
        canvas.SetBrushColor(0);
        canvas.Rectangle(10, 10, 10, 30);  // no width
        canvas.Ellipse(50, 50, 60, 50);    // no height
        canvas.FillRect(5, 5, 5, 5);
    }
    EXPECT_EQ(Painted(img), Box{});
    {
        TQImageCanvas canvas(img);
        canvas.SetPenColor(0);
        canvas.SetBrushColor(0);
        canvas.Rectangle(30, 40, 20, 35);
    }
    EXPECT_EQ(Painted(img), (Box{20, 35, 29, 39}));
}

TEST(Canvas, TextIsWrittenOnTheBrushColour)
{
    QImage img = White(200, 40);
    {
        TQImageCanvas canvas(img);
        canvas.SetBrushColor(RGBToColor(240, 240, 180));
        canvas.TextOut(5, 5, "Player");
    }
    EXPECT_EQ(At(img, 5, 5), RGBToColor(240, 240, 180));
    bool dark = false;
    for (int y = 5; y < 30 && !dark; ++y)
        for (int x = 5; x < 80 && !dark; ++x)
            dark = qGray(img.pixel(x, y)) < 100;
    EXPECT_TRUE(dark);
    EXPECT_EQ(At(img, 150, 35), RGBToColor(255, 255, 255));
}

TEST(Canvas, TextBeyondTheCanvasIsNotLaidOut)
{
    QImage narrow = White(40, 20);
    QImage wide = White(40, 20);
    const std::string name = "Zo\xc3\xab " + std::string(5'000'000, 'x');
    {
        TQImageCanvas canvas(narrow);
        canvas.TextOut(0, 0, name);
    }
    {
        TQImageCanvas canvas(wide);
        canvas.TextOut(0, 0, name.substr(0, 160));
    }
    EXPECT_EQ(narrow, wide);  // the same picture: only the invisible rest is left out
}

// A canvas kept from figure to figure recolours its pens and brushes in
// place; every figure still shows its own colours.
TEST(Canvas, AKeptCanvasPaintsEachCircleInItsOwnColours)
{
    struct Circle {
        int x, y;
        TColor border, inards;
    };
    const Circle circles[] = {
        {15, 15, RGBToColor(255, 0, 0), RGBToColor(0, 0, 255)},
        {45, 15, RGBToColor(0, 128, 0), RGBToColor(0, 0, 255)},  // the brush stays, the pen changes
        {75, 15, RGBToColor(0, 128, 0), RGBToColor(200, 200, 0)},  // the pen stays, the brush changes
        {105, 15, RGBToColor(1, 2, 3), RGBToColor(4, 5, 6)},
        {15, 45, RGBToColor(255, 0, 0), RGBToColor(0, 0, 255)},  // back to the first pair
        {45, 45, RGBToColor(7, 8, 9), RGBToColor(7, 8, 9)},
    };
    QImage img = White();
    {
        TQImageCanvas canvas(img);
        for (const Circle& c : circles) {
            TPatternCircle shape(10);
            shape.border = c.border;
            shape.inards = c.inards;
            shape.Draw(canvas, c.x, c.y);
            canvas.TextOut(0, 100, "between figures");  // the text's black pen in between
        }
    }
    for (const Circle& c : circles) {
        EXPECT_EQ(At(img, c.x - 10, c.y), c.border) << c.x << ", " << c.y;
        EXPECT_EQ(At(img, c.x, c.y), c.inards) << c.x << ", " << c.y;
    }
}

// Texts are laid out once and kept; one kept canvas writing more texts than
// it keeps, some again at other places, paints what a fresh canvas for each
// would.
TEST(Canvas, AKeptCanvasWritesTextsAsFreshCanvasesDo)
{
    QImage kept = White(200, 400);
    QImage fresh = White(200, 400);
    const auto write = [](TCanvas& canvas, int i) {
        canvas.SetBrushColor(RGBToColor(240, 240, 180 + i % 3));
        canvas.TextOut(3 * (i % 7), 19 * (i % 20), "Text " + std::to_string(i % 45));
    };
    {
        TQImageCanvas canvas(kept);
        for (int i = 0; i < 100; ++i)
            write(canvas, i);
    }
    for (int i = 0; i < 100; ++i) {
        TQImageCanvas canvas(fresh);
        write(canvas, i);
    }
    EXPECT_EQ(kept, fresh);
    EXPECT_NE(kept, White(200, 400));
}

TEST(Canvas, VisibleLengthCutsLongTextsWhereACharacterStarts)
{
    struct Case {
        std::string text;
        std::int32_t width;
        std::size_t length;
    } cases[] = {
        {"Ruby", 192, 4},
        {std::string(1000, 'x'), 192, 768},
        {std::string(767, 'x') + "\xc3\xab" + "yy", 192, 767},  // no half of the two-byte character
        {std::string(766, 'x') + "\xc3\xab" + "yy", 192, 768},
        {"anything", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TQImageCanvas::VisibleLength(c.text, c.width), c.length) << c.text.size();
}
