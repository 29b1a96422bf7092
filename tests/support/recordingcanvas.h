#pragma once
// A canvas that records each figure with the pen and brush it was drawn in.

#include "core/canvas.h"

#include <string>
#include <vector>

struct Figure {
    std::string kind;  // "fill", "rect", "ellipse" or "text"
    std::int32_t x1, y1, x2, y2;
    TColor pen, brush;
    std::string text;
    bool operator==(const Figure&) const = default;
};

class RecordingCanvas : public TCanvas {
public:
    RecordingCanvas(std::int32_t w = 527, std::int32_t h = 517) : w(w), h(h) {}

    std::int32_t Width() const override { return w; }
    std::int32_t Height() const override { return h; }
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        figures.push_back({"fill", x1, y1, x2, y2, PenColor(), BrushColor(), {}});
    }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        figures.push_back({"rect", x1, y1, x2, y2, PenColor(), BrushColor(), {}});
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        figures.push_back({"ellipse", x1, y1, x2, y2, PenColor(), BrushColor(), {}});
    }
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override
    {
        // Text has no second corner, so the start point fills both: text at (5, 9) is stored as 5,
        // 9, 5, 9.
        figures.push_back({"text", x, y, x, y, PenColor(), BrushColor(), text});
    }

    std::vector<Figure> figures;

private:
    std::int32_t w, h;
};
