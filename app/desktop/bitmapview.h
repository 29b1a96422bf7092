#pragma once
// A control that shows a bitmap; the game draws on the bitmap and asks the
// control to show the new picture. A control larger than its bitmap (a
// window made larger) shows the picture scaled to fill it.

#include <QImage>
#include <QWidget>

class TBitmapView : public QWidget {
    Q_OBJECT

public:
    // A bitmap of width x height, the control at its size at (left, top).
    TBitmapView(QWidget* parent, int left, int top, int width, int height);

    QImage& Image() { return image; }
    const QImage& Image() const { return image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image;
};
