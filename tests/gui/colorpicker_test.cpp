// The colour picker on a window of its own: it starts at 42, sets and gives
// back every colour, holds a component outside 0 to 255 within the sliders,
// and a slider moved shows its value and its colour at once.

#include "app/desktop/bitmapview.h"
#include "app/desktop/colorpicker.h"
#include "gui/named.h"

#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks a colour picker by comparing its sliders, value labels, preview picture and Value with
// one another. The fixture builds a fresh picker on a parent widget, and the helpers find the
// picker's parts by names that begin with the prefix it was given, "ink". Colours go in through
// SetColor or a key press on a slider.
class ColorPickerTest : public ::testing::Test {
protected:
    const char* const components[3] = {"red", "green", "blue"};

    QSlider* Slider(int k) const { return Named<QSlider>(&owner, QStringLiteral("ink ") + components[k]); }
    QLabel* Value(int k) const
    {
        return Named<QLabel>(&owner, QStringLiteral("ink %1 value").arg(QString::fromLatin1(components[k])));
    }
    const QImage& Preview() const { return Named<TBitmapView>(&owner, QStringLiteral("ink colour"))->Image(); }
    TColor PreviewColour() const
    {
        // Samples inside the picture's one-pixel white frame; a pixel on the edge would give the
        // frame's colour.
        const QRgb c = Preview().pixel(10, 10);
        return RGBToColor(qRed(c), qGreen(c), qBlue(c));
    }

    // Must be declared before the picker, whose constructor takes its address.
    QWidget owner;
    TColorPicker picker{&owner, QStringLiteral("ink"), 10, 125, 120, 10};
};

} // namespace

TEST_F(ColorPickerTest, StartsAt42)
{
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Slider(k)->value(), 42);
        EXPECT_EQ(Value(k)->text(), "42");
    }
    EXPECT_EQ(picker.Value(), RGBToColor(42, 42, 42));
    EXPECT_EQ(PreviewColour(), RGBToColor(42, 42, 42));
}

TEST_F(ColorPickerTest, SetColorAndValueRoundTripEveryColour)
{
    // Red is the lowest byte, then green, then blue: 255 is full red, 65280 full green and
    // 16711680 full blue. 255 and 256, or 65535 and 65536, lie on either side of a carry into the
    // next component.
    const TColor edges[] = {0, 255, 256, 65280, 65535, 65536, 16711680, 16777215, RGBToColor(1, 2, 3)};
    for (TColor c : edges) {
        picker.SetColor(c);
        EXPECT_EQ(picker.Value(), c);
    }
    for (TColor c = 0; c <= 16777215; c += 4093) {  // a prime stride meets every component value
        picker.SetColor(c);
        ASSERT_EQ(picker.Value(), c);
    }
    picker.SetColor(255);
    EXPECT_EQ(Slider(0)->value(), 255);
    EXPECT_EQ(Slider(1)->value(), 0);
    EXPECT_EQ(Slider(2)->value(), 0);
    EXPECT_EQ(PreviewColour(), RGBToColor(255, 0, 0));
    picker.SetColor(16711680);
    EXPECT_EQ(Slider(2)->value(), 255);
    EXPECT_EQ(PreviewColour(), RGBToColor(0, 0, 255));
    // The low 24 bits of -1 are all set, so masking alone would put 255 in each slider; 0 is
    // expected instead.
    picker.SetColor(-1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Slider(k)->value(), 0);
}

TEST_F(ColorPickerTest, MovingASliderShowsItsValueAndColourAtOnce)
{
    picker.SetColor(RGBToColor(10, 20, 30));
    // The key moves the green slider one step, 20 to 21, through the widget's own input handling
    // and not through SetColor.
    QTest::keyClick(Slider(1), Qt::Key_Right);
    EXPECT_EQ(Value(1)->text(), "21");
    EXPECT_EQ(picker.Value(), RGBToColor(10, 21, 30));
    EXPECT_EQ(PreviewColour(), RGBToColor(10, 21, 30));
    const QRgb frame = Preview().pixel(0, 0);  // a one-pixel frame
    EXPECT_EQ(RGBToColor(qRed(frame), qGreen(frame), qBlue(frame)), RGBToColor(255, 255, 255));
}
