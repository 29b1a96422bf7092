/*
 * Shows an image in a widget by copying the exposed rectangle from the same place in the image.
 */
#include "shell/bitmapview.h"

#include <QPaintEvent>
#include <QPainter>

TBitmapView::TBitmapView(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent), image(width, height, QImage::Format_RGB32)
{
    setGeometry(left, top, width, height);
    image.fill(Qt::white);
    // The image covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TBitmapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image, event->rect());
}
