/*
 * Paints the icon with QPainter at whatever size is asked, the pen, corners and discs in
 * proportion to it, and gathers three sizes into one QIcon.
 */
#include "app/desktop/appicon.h"

#include <QPainter>
#include <QPixmap>

QImage PaintAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, size / 16.0));
    painter.setBrush(QColor(250, 250, 235));
    // At size 16 the pen is 1 pixel wide, so the half-pixel inset keeps the whole outline inside
    // the image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size / 8.0, size / 8.0);
    const QColor colors[4] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 90, 230), QColor(240, 160, 20)};
    const double r = size / 6.5;
    const QPointF centres[4] = {{size * 0.3, size * 0.3}, {size * 0.7, size * 0.3}, {size * 0.3, size * 0.7},
                                {size * 0.7, size * 0.7}};
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colors[i]);
        painter.drawEllipse(centres[i], r, r);
    }
    return image;
}

QIcon MakeAppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(PaintAppIcon(size)));
    return icon;
}
