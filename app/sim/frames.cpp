/*
 * Draws a game's side panel and arena either into offscreen images or, when none were asked for,
 * through Redraw onto two canvases that keep nothing.
 */
#include "app/sim/frames.h"

#include "view/gamedraw.h"
#include "game/world.h"

namespace {

// The side panel's size in the main window.
constexpr std::int32_t kPanelWidth = 192;
constexpr std::int32_t kPanelHeight = 382;

} // namespace

TFrames::TFrames(bool into_images) : null_panel(kPanelWidth, kPanelHeight), null_arena(ARENA_WIDTH, ARENA_HEIGHT)
{
    if (into_images)
        images.emplace();
}

void TFrames::Draw(const TGameState& game)
{
    if (images)
        images->Draw(game);
    else
        Redraw(game, null_panel, null_arena);
}
