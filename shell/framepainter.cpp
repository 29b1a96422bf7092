/*
 * Paints the game, the idle panel and the held actions on a panel and an arena canvas. Draw paints
 * nothing once the game is over, while DrawWorld paints in any case.
 */
#include "shell/framepainter.h"

#include "game/gamedraw.h"
#include "game/world.h"
#include "shell/idlepanel.h"
#include "shell/pausednote.h"

TFramePainter::TFramePainter(QImage& panel_image, QImage& arena_image) : panel(panel_image), arena(arena_image) {}

// Each picture starts from a new canvas's colours, as it did when every
// frame made canvases of its own.

void TFramePainter::Draw(const std::string& note)
{
    if (OpenGame().over)
        return;
    DrawWorld(note);
}

void TFramePainter::DrawWorld(const std::string& note)
{
    panel.ResetColors();
    arena.ResetColors();
    ::DrawWorld(panel, arena);
    // A given note takes the place of the paused one. The game may be over here, as DrawWorld can
    // be called without passing Draw's check.
    if (!note.empty())
        DrawArenaNote(arena, note);
    else if (OpenGame().paused && !OpenGame().over)
        DrawPausedNote(arena);
}

void TFramePainter::DrawIdle(const std::array<std::string, 4>& pads)
{
    panel.ResetColors();
    DrawIdlePanel(panel, pads);
}

void TFramePainter::FillArena(TColor color)
{
    arena.SetBrushColor(color);
    arena.FillRect(0, 0, arena.Width(), arena.Height());
}

void TFramePainter::DrawHeld(const TInputFrame& frame)
{
    DrawHeldActions(panel, frame);
}
