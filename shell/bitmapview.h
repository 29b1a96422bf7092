#pragma once
// A control that shows a bitmap of its own size; the game draws on the
// bitmap and asks the control to show the new picture.

#include <QImage>
#include <QWidget>

class TBitmapView : public QWidget {
    Q_OBJECT

public:
    TBitmapView(QWidget* parent, int left, int top, int width, int height);

    QImage& Image() { return image; }
    const QImage& Image() const { return image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image;
};
