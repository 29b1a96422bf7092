#pragma once
// A colour editor made of three sliders (red, green, blue, 0 to 255), their
// captions and value labels, and a 20 x 20 preview. It is not a control of
// its own: it places its controls on the window it is given, and owns them.

#include "core/canvas.h"

#include <array>
#include <memory>

class QLabel;
class QSlider;
class QWidget;
class TBitmapView;

class TColorPicker {
public:
    // The rows start at (x, y); the preview sits at (img_x, img_y), or
    // below the rows' right end where a coordinate is negative.
    TColorPicker(QWidget* owner, int x, int y, int img_x, int img_y);
    ~TColorPicker();
    TColorPicker(const TColorPicker&) = delete;
    TColorPicker& operator=(const TColorPicker&) = delete;

    // The sliders' colour, red + 256 * green + 65536 * blue.
    TColor Value() const;
    // Sets the sliders from a colour; a component outside 0 to 255 stays
    // within the slider's range.
    void SetColor(TColor col);
    // Shows the sliders' values and colour; runs whenever a slider moves.
    void Refresh();

    QSlider* Slider(int k) const { return scroll[k].get(); }
    QLabel* ValueLabel(int k) const { return l_value[k].get(); }
    QLabel* NameLabel(int k) const { return l_name[k].get(); }
    TBitmapView* Preview() const { return preview.get(); }

private:
    std::array<std::unique_ptr<QSlider>, 3> scroll;
    std::array<std::unique_ptr<QLabel>, 3> l_name;
    std::array<std::unique_ptr<QLabel>, 3> l_value;
    std::unique_ptr<TBitmapView> preview;
};
