#pragma once
// The engine's canvas over a QImage, drawn with QPainter without
// antialiasing. A canvas paints while it exists, and nothing else may paint
// on its image meanwhile. One kept from frame to frame makes its painter,
// pens, brushes and text layouts once (TFramePainter keeps the game's).

#include "core/canvas.h"
#include "app/desktop/painttools.h"
#include "app/desktop/textcache.h"

#include <QColor>
#include <QImage>
#include <QPainter>

class TQImageCanvas : public TCanvas {
public:
    explicit TQImageCanvas(QImage& image);
    ~TQImageCanvas() override;

    std::int32_t Width() const override { return image.width(); }
    std::int32_t Height() const override { return image.height(); }

    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override;

    QPainter& Painter() { return painter; }

    static QColor ToQColor(TColor c) { return QColor(Red(c), Green(c), Blue(c)); }
    // How much of a text can show on a canvas this wide; the rest is not laid
    // out, so that a name of megabytes (a file's endless line) costs nothing.
    static std::size_t VisibleLength(const std::string& text, std::int32_t width);

private:
    void UsePen(TColor c);
    void UseBrush(TColor c);

    QImage& image;
    // Before the painter, so that they outlive its hold on them.
    TPaintTools tools;
    TTextCache texts;
    QPainter painter;
    TColor painter_pen = -1;
    TColor painter_brush = -1;
};
