#include "app/desktop/bitmapview.h"

#include <QPaintEvent>
#include <QPainter>

TBitmapView::TBitmapView(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent), image(width, height, QImage::Format_RGB32)
{
    setGeometry(left, top, width, height);
    image.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TBitmapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (size() == image.size()) {
        painter.drawImage(event->rect(), image, event->rect());
        return;
    }
    // Larger, each pixel becomes a block of pixels, never a blend: crisp at
    // whole multiples (and on a high-density screen), and the cheapest
    // scaling. Smaller, pixels are blended: dropping every fourth row and
    // column of a letter leaves it unreadable.
    const bool smaller = width() < image.width() || height() < image.height();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smaller);
    painter.drawImage(rect(), image);
}
