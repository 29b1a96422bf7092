#pragma once
// What the engine draws on: a bitmap's canvas with a pen and a brush.
//
// A figure given by the corners (x1, y1) and (x2, y2) covers the pixels x1 to
// x2 - 1 and y1 to y2 - 1: its outline is one pixel wide in the pen colour,
// its inside is filled in the brush colour, nothing is antialiased. Text is
// written on a background in the brush colour.
//
// Colours are red + 256 * green + 65536 * blue.

#include <cstdint>
#include <string>

using TColor = std::int32_t;

constexpr TColor RGBToColor(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return r + 256 * g + 65536 * b;
}
constexpr std::int32_t Red(TColor c) { return c & 0xFF; }
constexpr std::int32_t Green(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::int32_t Blue(TColor c) { return (c >> 16) & 0xFF; }

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;

    // Back to the colours a new canvas has, for a canvas kept from frame to
    // frame.
    void ResetColors()
    {
        pen_color = kNewPen;
        brush_color = kNewBrush;
    }
    void SetPenColor(TColor c) { pen_color = c; }
    void SetBrushColor(TColor c) { brush_color = c; }
    TColor PenColor() const { return pen_color; }
    TColor BrushColor() const { return brush_color; }

    // Fills the box in the brush colour, without outline.
    virtual void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // Writes text with its top left corner at (x, y).
    virtual void TextOut(std::int32_t x, std::int32_t y, const std::string& text) = 0;

private:
    static constexpr TColor kNewPen = 0;
    static constexpr TColor kNewBrush = RGBToColor(255, 255, 255);
    TColor pen_color = kNewPen;
    TColor brush_color = kNewBrush;
};
