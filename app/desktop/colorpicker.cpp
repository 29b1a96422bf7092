#include "app/desktop/colorpicker.h"

#include "app/desktop/bitmapview.h"
#include "app/desktop/qimagecanvas.h"
#include "app/desktop/withname.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace {
const char* const kNames[3] = {"Red", "Green", "Blue"};
}

TColorPicker::TColorPicker(QWidget* owner, const QString& name, int x, int y, int img_x, int img_y)
{
    // The sliders start 30 pixels right of the captions and end at x + 158,
    // left of the values; where the font makes a caption wider than that,
    // they start after it instead, so that nothing overlaps.
    const QFontMetrics metrics(owner->font());
    int caption_width = 0;
    for (const char* caption : kNames)
        caption_width = std::max(caption_width, metrics.horizontalAdvance(QString::fromLatin1(caption)));
    const int slider_left = std::max(30, caption_width + 4);

    for (int k = 0; k < 3; ++k) {
        const int top = y + 25 * k;
        const QString component = name + QLatin1Char(' ') + QString::fromLatin1(kNames[k]).toLower();
        sliders[k] = WithName(new QSlider(Qt::Horizontal, owner), component);
        sliders[k]->setGeometry(x + slider_left, top, 158 - slider_left, 24);
        sliders[k]->setRange(0, 255);
        sliders[k]->setTickPosition(QSlider::NoTicks);
        sliders[k]->setValue(42);
        QObject::connect(sliders[k], &QSlider::valueChanged, owner, [this] { Refresh(); });

        // Labels as tall as the sliders, text centred: level with the groove.
        captions[k] = WithName(new QLabel(QString::fromLatin1(kNames[k]), owner),
                               component + QStringLiteral(" caption"));
        captions[k]->move(x, top);
        captions[k]->adjustSize();
        captions[k]->resize(captions[k]->width(), 24);
        captions[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        values[k] = WithName(new QLabel(QStringLiteral("42"), owner), component + QStringLiteral(" value"));
        values[k]->move(x + 160, top);
        values[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    preview = WithName(new TBitmapView(owner, img_x < 0 ? x + 130 : img_x, img_y < 0 ? y + 75 : img_y, 20, 20),
                       name + QStringLiteral(" colour"));
    Refresh();
}

TColor TColorPicker::Value() const
{
    const auto component = [this](int k) { return sliders[k]->value() & 0xFF; };
    return RGBToColor(component(0), component(1), component(2));
}

void TColorPicker::SetColor(TColor col)
{
    // Truncating division and remainder, so a negative colour gives
    // negative components, which the sliders hold at 0.
    sliders[0]->setValue(col % 256);
    sliders[1]->setValue((col / 256) % 256);
    sliders[2]->setValue((col / 65536) % 256);
    Refresh();
}

void TColorPicker::Refresh()
{
    for (int k = 0; k < 3; ++k) {
        values[k]->setText(QString::number(sliders[k]->value()));
        values[k]->adjustSize();
        values[k]->resize(values[k]->width(), 24);
    }
    {
        TQImageCanvas canvas(preview->Image());
        canvas.SetPenColor(0);
        canvas.SetBrushColor(Value());
        canvas.FillRect(1, 1, canvas.Width() - 1, canvas.Height() - 1);
    }
    preview->update();
    if (on_changed)
        on_changed();
}
