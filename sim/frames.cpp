/*
 * Draws the panel and the arena by the same Redraw call in both modes; only the canvases differ,
 * and the images behind them are kept between frames.
 */
#include "sim/frames.h"

#include "shell/gametick.h"
#include "shell/qimagecanvas.h"
#include "shell/world.h"
#include "sim/nullcanvas.h"

namespace {

// The side panel's size in the main window.
constexpr std::int32_t kPanelWidth = 192;
constexpr std::int32_t kPanelHeight = 382;

} // namespace

TFrames::TFrames(bool into_images) : to_images(into_images)
{
    if (to_images) {
        panel_image = QImage(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
        arena_image = QImage(ARENA_WIDTH, ARENA_HEIGHT, QImage::Format_RGB32);
        // A new QImage's pixels are uninitialised, so both start white.
        panel_image.fill(Qt::white);
        arena_image.fill(Qt::white);
    }
}

void TFrames::Draw()
{
    if (to_images) {
        TQImageCanvas panel(panel_image);
        TQImageCanvas arena(arena_image);
        Redraw(panel, arena);
    } else {
        // Same sizes as the images, so size-dependent drawing is unchanged.
        TNullCanvas panel(kPanelWidth, kPanelHeight);
        TNullCanvas arena(ARENA_WIDTH, ARENA_HEIGHT);
        Redraw(panel, arena);
    }
}
