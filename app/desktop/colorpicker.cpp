#include "app/desktop/colorpicker.h"

#include "app/desktop/bitmapview.h"
#include "app/desktop/qimagecanvas.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace {
const char* const kNames[3] = {"Red", "Green", "Blue"};
}

TColorPicker::TColorPicker(QWidget* owner, int x, int y, int img_x, int img_y)
{
    // The sliders start 30 pixels right of the captions and end at x + 158,
    // left of the values; where the font makes a caption wider than that,
    // they start after it instead, so that nothing overlaps.
    const QFontMetrics metrics(owner->font());
    int caption_width = 0;
    for (const char* name : kNames)
        caption_width = std::max(caption_width, metrics.horizontalAdvance(QString::fromLatin1(name)));
    const int slider_left = std::max(30, caption_width + 4);

    for (int k = 0; k < 3; ++k) {
        const int top = y + 25 * k;
        scroll[k] = std::make_unique<QSlider>(Qt::Horizontal, owner);
        scroll[k]->setGeometry(x + slider_left, top, 158 - slider_left, 24);
        scroll[k]->setRange(0, 255);
        scroll[k]->setTickPosition(QSlider::NoTicks);
        scroll[k]->setValue(42);
        QObject::connect(scroll[k].get(), &QSlider::valueChanged, [this] { Refresh(); });

        // Labels as tall as the sliders, text centred: level with the groove.
        l_name[k] = std::make_unique<QLabel>(QString::fromLatin1(kNames[k]), owner);
        l_name[k]->move(x, top);
        l_name[k]->adjustSize();
        l_name[k]->resize(l_name[k]->width(), 24);
        l_name[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        l_value[k] = std::make_unique<QLabel>(QStringLiteral("42"), owner);
        l_value[k]->move(x + 160, top);
        l_value[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    preview = std::make_unique<TBitmapView>(owner, img_x < 0 ? x + 130 : img_x, img_y < 0 ? y + 75 : img_y, 20, 20);
    Refresh();
}

TColorPicker::~TColorPicker() = default;

TColor TColorPicker::Value() const
{
    const auto component = [this](int k) { return scroll[k]->value() & 0xFF; };
    return RGBToColor(component(0), component(1), component(2));
}

void TColorPicker::SetColor(TColor col)
{
    // Truncating division and remainder, so a negative colour gives
    // negative components, which the sliders hold at 0.
    scroll[0]->setValue(col % 256);
    scroll[1]->setValue((col / 256) % 256);
    scroll[2]->setValue((col / 65536) % 256);
    Refresh();
}

void TColorPicker::Refresh()
{
    for (int k = 0; k < 3; ++k) {
        l_value[k]->setText(QString::number(scroll[k]->value()));
        l_value[k]->adjustSize();
        l_value[k]->resize(l_value[k]->width(), 24);
    }
    {
        TQImageCanvas canvas(preview->Image());
        canvas.SetPenColor(0);
        canvas.SetBrushColor(Value());
        canvas.FillRect(1, 1, canvas.Width() - 1, canvas.Height() - 1);
    }
    preview->update();
}
