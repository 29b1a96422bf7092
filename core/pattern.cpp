/*
 * Draws shapes on a canvas and gives their areas; the plain pattern draws nothing. A rectangle's
 * drawing and its point test read the same rounded half extents, so both span the same
 * coordinates.
 */
#include "core/pattern.h"

#include "core/rounding.h"
#include "core/vector2.h"

void TPattern::Draw(TCanvas&, std::int32_t, std::int32_t) const {}

void TPattern::ChangeBrushAndPen(TCanvas& img) const
{
    img.SetBrushColor(inards);
    // Zero is a real outline colour; only a negative one falls back to the fill.
    img.SetPenColor(border < 0 ? inards : border);
}

void TPatternCircle::Draw(TCanvas& img, std::int32_t x, std::int32_t y) const
{
    ChangeBrushAndPen(img);
    img.Ellipse(x - r, y - r, x + r, y + r);
}

double TPatternCircle::Area() const
{
    // The product is a 32-bit one before it becomes a double.
    return static_cast<double>(r * r) * PI_12;
}

std::int32_t TPatternRectangle::Right() const
{
    return Round32(w / 2.0);
}

std::int32_t TPatternRectangle::Bottom() const
{
    return Round32(h / 2.0);
}

void TPatternRectangle::Draw(TCanvas& img, std::int32_t x, std::int32_t y) const
{
    ChangeBrushAndPen(img);
    const std::int32_t hw = Right();
    const std::int32_t hh = Bottom();
    // Width 7 at x 10 runs from 6 to 14, as 3.5 rounds to 4 on both sides.
    img.Rectangle(x - hw, y - hh, x + hw, y + hh);
}

double TPatternRectangle::Area() const
{
    return static_cast<double>(w * h);
}

bool TPatternRectangle::IsIn(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const
{
    return x2 + Left() <= x1 && y2 + Top() <= y1 && x2 + Right() >= x1 && y2 + Bottom() >= y1;
}

bool TPatternRectangle::IsIn(double x1, double y1, double x2, double y2) const
{
    // With centre 10 and width 5, 12.5 rounds to 12 and is inside; 12.6 rounds to 13 and is
    // outside.
    return IsIn(Round32(x1), Round32(y1), Round32(x2), Round32(y2));
}
