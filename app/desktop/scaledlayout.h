#pragma once
// Lays a window's controls out at any window size: each control keeps its
// box of the window's design size and its font, scaled by the letterbox
// (view/letterbox.h), so that the whole content grows and shrinks as one
// picture.

#include "view/letterbox.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

class TScaledLayout {
public:
    TScaledLayout(QWidget* window, QSize design);

    // The control sits at box in the design; its font scales with it.
    void Add(QWidget* control, const QRect& box);
    // Lays every control out for the window's present size.
    void Apply();
    const TLetterbox& Current() const { return letterbox; }

private:
    struct TPlaced {
        QWidget* control;
        QRect box;
        QFont font;
    };

    QWidget* window;
    QSize design;
    std::vector<TPlaced> placed;
    TLetterbox letterbox;
};
