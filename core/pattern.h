#pragma once
// Shapes. Every particle owns one; it gives the particle its outline, its
// colours and its area, and the collision tests pick their geometry by ID().

#include "core/canvas.h"

#include <cstdint>

class TPattern {
public:
    // Outline colour; a negative value draws the outline in the fill colour.
    TColor border = 0;
    TColor inards = 0;

    TPattern() = default;
    virtual ~TPattern() = default;
    TPattern(const TPattern&) = delete;
    TPattern& operator=(const TPattern&) = delete;

    virtual void Draw(TCanvas& img, std::int32_t x, std::int32_t y) const;
    virtual std::int32_t ID() const { return -1; }
    virtual double Area() const { return 0.0; }

    void ChangeBrushAndPen(TCanvas& img) const;
};

// The point shape. The game never makes one; the collision tests know it.
class TPatternPoint : public TPattern {
public:
    std::int32_t ID() const override { return 1; }
};

class TPatternCircle : public TPattern {
public:
    std::int32_t r;

    explicit TPatternCircle(std::int32_t radius) : r(radius) {}

    void Draw(TCanvas& img, std::int32_t x, std::int32_t y) const override;
    std::int32_t ID() const override { return 2; }
    double Area() const override;
};

// An axis-aligned rectangle centred on its particle. Its half extents are
// w / 2 and h / 2 rounded halves to even: width 5 reaches 2 pixels either
// side, width 7 reaches 4.
class TPatternRectangle : public TPattern {
public:
    std::int32_t w;
    std::int32_t h;

    TPatternRectangle(std::int32_t width, std::int32_t height) : w(width), h(height) {}

    void Draw(TCanvas& img, std::int32_t x, std::int32_t y) const override;
    std::int32_t ID() const override { return 3; }
    double Area() const override;

    std::int32_t Left() const { return -Right(); }
    std::int32_t Right() const;
    std::int32_t Top() const { return -Bottom(); }
    std::int32_t Bottom() const;

    // Whether (x1, y1) lies in this rectangle centred at (x2, y2), borders
    // included.
    bool IsIn(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
    // The same after rounding all four to whole numbers.
    bool IsIn(double x1, double y1, double x2, double y2) const;
};
