#pragma once
// A painter's pen and brush, recoloured in place. A frame shows thousands of
// colours (explosions fade through them), so a pen or brush made per colour,
// or kept per colour, allocates frame after frame. Qt shares a pen or brush
// with the painter that uses it and copies it when it changes while shared;
// so two of each take turns, and the one recoloured is the one the painter
// let go of at its last figure.

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <array>

class TPaintTools {
public:
    TPaintTools();

    // One pixel wide, solid, as QPen(color) makes it.
    void SetPen(QPainter& painter, const QColor& color);
    // Solid, as QBrush(color) makes it.
    void SetBrush(QPainter& painter, const QColor& color);

private:
    std::array<QPen, 2> pens;
    std::array<QBrush, 2> pen_fills;  // what each pen paints with
    std::array<QBrush, 2> brushes;
    std::size_t pen_turn = 0;
    std::size_t brush_turn = 0;
};
