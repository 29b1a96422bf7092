#include "app/desktop/offscreenframes.h"

#include "app/desktop/framepainter.h"
#include "game/world.h"

#include <QImage>

namespace {

// The side panel's size in the main window.
constexpr int kPanelWidth = 192;
constexpr int kPanelHeight = 382;

} // namespace

struct TOffscreenFrames::TImages {
    TImages()
        : panel(kPanelWidth, kPanelHeight, QImage::Format_RGB32), arena(ARENA_WIDTH, ARENA_HEIGHT, QImage::Format_RGB32)
    {
        panel.fill(Qt::white);
        arena.fill(Qt::white);
    }

    QImage panel;
    QImage arena;
    TFramePainter painter{panel, arena};  // after the images it paints on
};

TOffscreenFrames::TOffscreenFrames() : images(std::make_unique<TImages>()) {}

TOffscreenFrames::~TOffscreenFrames() = default;

void TOffscreenFrames::Draw(const TGameState& game)
{
    images->painter.Draw(game);
}
