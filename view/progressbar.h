#pragma once
// Drawing helpers shared by the side panel's rows and its countdown.

#include "core/canvas.h"

#include <cstdint>

// The background of the side panel's bars, grey (200, 200, 200).
inline constexpr TColor BAR_BACKGROUND = RGBToColor(200, 200, 200);

// A framed bar filled from the left in proportion to value / max (value
// below 0 counts as 0, above max as max), its colour running from
// color_min at 0 to color_max at max.
void DrawProgressBar(TCanvas& img, double value, double max, std::int32_t fx, std::int32_t fy, std::int32_t tx,
                     std::int32_t ty, std::int32_t color_min_r, std::int32_t color_min_g, std::int32_t color_min_b,
                     std::int32_t color_max_r, std::int32_t color_max_g, std::int32_t color_max_b, TColor color_bg,
                     TColor color_border);
