#pragma once
// A canvas of a given size that keeps nothing drawn on it: where no picture
// is wanted (--no-draw) the frames are still drawn onto it, and timed.
// Drawing changes nothing in the game, which plays the same either way.

#include "core/canvas.h"

class TNullCanvas : public TCanvas {
public:
    TNullCanvas(std::int32_t width, std::int32_t height) : w(width), h(height) {}

    std::int32_t Width() const override { return w; }
    std::int32_t Height() const override { return h; }
    void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}

private:
    std::int32_t w;
    std::int32_t h;
};
