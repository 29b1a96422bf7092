#pragma once
// A canvas of a given size that keeps nothing drawn on it. The game still
// needs its frames when no picture is wanted: a player's reload runs down
// only while the player is drawn.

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
