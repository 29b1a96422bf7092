#pragma once
// The redraw timer's work: the side panel and the arena, onto fresh canvases
// per frame as the window makes them. Into QImages of the window's sizes
// through the game's canvas (a QGuiApplication must exist), or onto
// canvases that keep nothing; the game plays the same either way.

#include <QImage>

class TFrames {
public:
    explicit TFrames(bool into_images);

    void Draw();

private:
    bool to_images;
    QImage panel_image;
    QImage arena_image;
};
