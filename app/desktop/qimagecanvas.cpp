#include "app/desktop/qimagecanvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Puts the corners in order; false when the box covers no pixel.
bool Normalize(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    return x2 > x1 && y2 > y1;
}

} // namespace

TQImageCanvas::TQImageCanvas(QImage& img) : image(img), painter(&img)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

TQImageCanvas::~TQImageCanvas() = default;

void TQImageCanvas::UsePen(TColor c)
{
    if (c == painter_pen)
        return;
    painter_pen = c;
    tools.SetPen(painter, ToQColor(c));
}

void TQImageCanvas::UseBrush(TColor c)
{
    if (c == painter_brush)
        return;
    painter_brush = c;
    tools.SetBrush(painter, ToQColor(c));
}

void TQImageCanvas::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (!Normalize(x1, y1, x2, y2))
        return;
    painter.fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(BrushColor()));
}

void TQImageCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (!Normalize(x1, y1, x2, y2))
        return;
    // The one-pixel outline, then the inside; two fills are exact and cheaper
    // than stroking a path.
    painter.fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(PenColor()));
    if (x2 - x1 > 2 && y2 - y1 > 2)
        painter.fillRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2, ToQColor(BrushColor()));
}

void TQImageCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (!Normalize(x1, y1, x2, y2))
        return;
    UsePen(PenColor());
    UseBrush(BrushColor());
    // A one-pixel pen around the rectangle (x1, y1, w - 1, h - 1) covers
    // exactly the columns x1 to x2 - 1 and the rows y1 to y2 - 1.
    painter.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

std::size_t TQImageCanvas::VisibleLength(const std::string& text, std::int32_t width)
{
    // No glyph is narrower than a pixel, so what lies beyond the width in
    // characters is never seen: four bytes a character at most, cut where a
    // character starts.
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(4 * std::max(width, 0)));
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

void TQImageCanvas::TextOut(std::int32_t x, std::int32_t y, const std::string& text)
{
    const TTextCache::TText& t = texts.Get(std::string_view(text).substr(0, VisibleLength(text, Width())), painter);
    painter.fillRect(x, y, t.advance, painter.fontMetrics().height(), ToQColor(BrushColor()));
    UsePen(RGBToColor(0, 0, 0));  // text is black
    // At (x, y) the layout's top left, and so its baseline at the font's
    // ascent below, where drawText would put it.
    painter.drawStaticText(x, y, t.layout);
}
