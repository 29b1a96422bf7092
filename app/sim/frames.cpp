#include "app/sim/frames.h"

#include "view/gamedraw.h"
#include "game/world.h"

namespace {

// The side panel's size in the main window.
constexpr std::int32_t kPanelWidth = 192;
constexpr std::int32_t kPanelHeight = 382;

} // namespace

TFrames::TFrames(bool into_images)
    : null_panel(kPanelWidth, kPanelHeight), null_arena(ARENA_WIDTH, ARENA_HEIGHT)
{
    if (into_images) {
        panel_image = QImage(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
        arena_image = QImage(ARENA_WIDTH, ARENA_HEIGHT, QImage::Format_RGB32);
        panel_image.fill(Qt::white);
        arena_image.fill(Qt::white);
        painter.emplace(panel_image, arena_image);
    }
}

void TFrames::Draw(const TGameState& game)
{
    if (painter)
        painter->Draw(game);
    else
        Redraw(game, null_panel, null_arena);
}
