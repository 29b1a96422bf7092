#include "view/letterbox.h"

#include "core/rounding.h"

#include <algorithm>
#include <cmath>

TLetterbox TLetterbox::Fit(std::int32_t window_w, std::int32_t window_h, std::int32_t content_w,
                           std::int32_t content_h)
{
    TLetterbox l;
    l.scale = std::min(static_cast<double>(window_w) / content_w, static_cast<double>(window_h) / content_h);
    if (!(l.scale > 0))
        l.scale = 1.0;
    // A whole scale keeps every pixel the same size, crisp and quickest to
    // draw: it is taken when it gives up less than a tenth of the size.
    const double whole = std::floor(l.scale);
    if (whole >= 1.0 && whole >= 0.9 * l.scale)
        l.scale = whole;
    l.left = (window_w - Round32(content_w * l.scale)) / 2;
    l.top = (window_h - Round32(content_h * l.scale)) / 2;
    return l;
}

TBox TLetterbox::Place(const TBox& box) const
{
    const std::int32_t x1 = left + Round32(box.x * scale);
    const std::int32_t y1 = top + Round32(box.y * scale);
    const std::int32_t x2 = left + Round32((box.x + box.w) * scale);
    const std::int32_t y2 = top + Round32((box.y + box.h) * scale);
    return {x1, y1, x2 - x1, y2 - y1};
}
