/*
 * Add() records each control's design box and font, and Apply() computes from those records rather
 * than from the present state, so repeated resizing adds up no rounding.
 */
#include "app/desktop/scaledlayout.h"

#include <QWidget>

TScaledLayout::TScaledLayout(QWidget* w, QSize d) : window(w), design(d) {}

void TScaledLayout::Add(QWidget* control, const QRect& box)
{
    placed.push_back({control, box, control->font()});
    control->setGeometry(box);
}

void TScaledLayout::Apply()
{
    letterbox = TLetterbox::Fit(window->width(), window->height(), design.width(), design.height());
    for (TPlaced& p : placed) {
        const TBox b = letterbox.Place({p.box.x(), p.box.y(), p.box.width(), p.box.height()});
        p.control->setGeometry(b.x, b.y, b.w, b.h);
        QFont font = p.font;
        // pixelSize() is -1 for a font sized in points. 10 pixels at scale 0.75 round to 8.
        if (p.font.pixelSize() > 0)
            font.setPixelSize(std::max(1, static_cast<int>(p.font.pixelSize() * letterbox.scale + 0.5)));
        else
            font.setPointSizeF(p.font.pointSizeF() * letterbox.scale);
        p.control->setFont(font);
    }
}
