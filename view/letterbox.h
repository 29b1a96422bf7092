#pragma once
// The window's picture at any size: its content, laid out for 734 x 528,
// is scaled uniformly to fit the window and centred, with bars where the
// proportions differ (letterboxing). The world itself keeps its size; only
// the picture grows.

#include <cstdint>

struct TBox {
    std::int32_t x = 0, y = 0, w = 0, h = 0;
    bool operator==(const TBox&) const = default;
};

struct TLetterbox {
    double scale = 1.0;
    std::int32_t left = 0, top = 0;  // where the scaled content starts

    // The largest uniform scale at which content of content_w x content_h
    // fits a window of window_w x window_h, centred; a whole scale instead
    // when that is less than a tenth smaller.
    static TLetterbox Fit(std::int32_t window_w, std::int32_t window_h, std::int32_t content_w,
                          std::int32_t content_h);

    // A box of the content, in the window. Both edges are rounded, so boxes
    // that touch in the content still touch in the window.
    TBox Place(const TBox& box) const;
};
