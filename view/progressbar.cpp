#include "view/progressbar.h"

#include "core/rounding.h"

#include <algorithm>

namespace {

std::int32_t Blend(std::int32_t c_min, std::int32_t c_max, double ratio)
{
    return (c_min + Round32((c_max - c_min) * ratio)) & 0xFF;
}

} // namespace

void DrawProgressBar(TCanvas& img, double value, double max, std::int32_t fx, std::int32_t fy, std::int32_t tx,
                     std::int32_t ty, std::int32_t color_min_r, std::int32_t color_min_g, std::int32_t color_min_b,
                     std::int32_t color_max_r, std::int32_t color_max_g, std::int32_t color_max_b, TColor color_bg,
                     TColor color_border)
{
    // The bar shows value within 0 to max: a reload longer than the bar's
    // scale (a weapon of the file may take up to a minute) fills it, in the
    // colour of max, and never draws past its frame.
    value = std::clamp(value, 0.0, max);
    const double ratio = value / max;

    img.SetBrushColor(color_bg);
    img.SetPenColor(color_border);
    img.Rectangle(fx, fy, tx, ty);

    const TColor color = RGBToColor(Blend(color_min_r, color_max_r, ratio), Blend(color_min_g, color_max_g, ratio),
                                    Blend(color_min_b, color_max_b, ratio));
    img.SetBrushColor(color);
    img.SetPenColor(color);
    img.Rectangle(fx + 1, fy + 1, fx + 1 + Round32((tx - fx - 2) * ratio), ty - 1);
}
