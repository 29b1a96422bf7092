#pragma once
// A colour editor made of three sliders (red, green, blue, 0 to 255), their
// captions and value labels, and a 20 x 20 preview. It is not a control of
// its own: it places its controls on the window it is given, which owns
// them, each named after the picker ("player 1 red", "player 1 red caption",
// "player 1 red value", "player 1 colour" for the preview).

#include "core/canvas.h"

#include <QString>
#include <array>
#include <functional>

class QLabel;
class QSlider;
class QWidget;
class TBitmapView;

class TColorPicker {
public:
    // The rows start at (x, y); the preview sits at (img_x, img_y), or
    // below the rows' right end where a coordinate is negative.
    TColorPicker(QWidget* owner, const QString& name, int x, int y, int img_x, int img_y);
    TColorPicker(const TColorPicker&) = delete;
    TColorPicker& operator=(const TColorPicker&) = delete;

    // The sliders' colour, red + 256 * green + 65536 * blue.
    TColor Value() const;
    // Sets the sliders from a colour; a component outside 0 to 255 stays
    // within the slider's range.
    void SetColor(TColor col);
    // Runs whenever the colour may have changed.
    std::function<void()> on_changed;

private:
    // Shows the sliders' values and colour; runs whenever a slider moves.
    void Refresh();

    std::array<QSlider*, 3> sliders{};
    std::array<QLabel*, 3> captions{};
    std::array<QLabel*, 3> values{};
    TBitmapView* preview = nullptr;
};
