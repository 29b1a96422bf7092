#include "app/desktop/painttools.h"

TPaintTools::TPaintTools()
    : pens{QPen(QColor(Qt::black)), QPen(QColor(Qt::black))},
      pen_fills{QBrush(QColor(Qt::black)), QBrush(QColor(Qt::black))},
      brushes{QBrush(QColor(Qt::black)), QBrush(QColor(Qt::black))}
{
}

void TPaintTools::SetPen(QPainter& painter, const QColor& color)
{
    pen_turn ^= 1;
    QPen& pen = pens[pen_turn];
    QBrush& fill = pen_fills[pen_turn];
    // QPen::setColor would make a new brush; instead the pen lets go of its
    // fill (the empty brush is Qt's shared one), the fill is recoloured
    // while nothing else holds it, and the pen takes it back.
    pen.setBrush(QBrush());
    fill.setColor(color);
    pen.setBrush(fill);
    painter.setPen(pen);
}

void TPaintTools::SetBrush(QPainter& painter, const QColor& color)
{
    brush_turn ^= 1;
    QBrush& brush = brushes[brush_turn];
    brush.setColor(color);
    painter.setBrush(brush);
}
