#pragma once
// The redraw timer's work: the side panel and the arena, into QImages of the
// window's sizes through the frame painter the window uses (a
// QGuiApplication must exist), or onto canvases that keep nothing; the game
// plays the same either way.

#include "app/desktop/framepainter.h"
#include "app/sim/nullcanvas.h"

#include <QImage>
#include <optional>

struct TGameState;

class TFrames {
public:
    explicit TFrames(bool into_images);

    void Draw(const TGameState& game);

private:
    QImage panel_image;
    QImage arena_image;
    std::optional<TFramePainter> painter;  // into the images
    TNullCanvas null_panel;
    TNullCanvas null_arena;
};
