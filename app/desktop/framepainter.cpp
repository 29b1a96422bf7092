/*
 * Paints the side panel and the arena through two canvases kept between frames. Draw passes a
 * running game on to DrawWorld, which lays disc numbers, figures and a note over the world in that
 * order; DrawIdle and DrawHeld paint on the panel alone.
 */
#include "app/desktop/framepainter.h"

#include "view/gamedraw.h"
#include "game/gamestate.h"
#include "view/idlepanel.h"
#include "view/cornerlines.h"
#include "view/discnumbers.h"
#include "view/pausednote.h"
#include "playing/keyboard.h"

TFramePainter::TFramePainter(QImage& panel_image, QImage& arena_image)
    : panel(panel_image), arena(arena_image), pause_keys(PauseKeyNames(keys))
{
}

void TFramePainter::SetKeys(const TKeyBindings& new_keys)
{
    // The names are rebuilt only when the keys change, since the paused note needs them at every
    // frame it shows.
    if (new_keys == keys)
        return;
    keys = new_keys;
    pause_keys = PauseKeyNames(keys);
}

// Each picture starts from a new canvas's colours, as it did when every
// frame made canvases of its own.

void TFramePainter::Draw(const TGameState& game, const TArenaOverlay& over)
{
    if (game.over)
        return;
    DrawWorld(game, over);
}

void TFramePainter::DrawWorld(const TGameState& game, const TArenaOverlay& over)
{
    panel.ResetColors();
    arena.ResetColors();
    ::DrawWorld(game, panel, arena, over.shifts);
    if (disc_numbers)
        DrawDiscNumbers(game, arena, over.shifts);
    if (!over.figures.empty())
        DrawCornerLines(arena, over.figures);
    // A note given by the caller takes the paused note's place, and an ended game gets no paused
    // note though DrawWorld still paints it.
    if (!over.note.empty())
        DrawArenaNote(arena, over.note);
    else if (game.paused && !game.over)
        paused_note.Draw(arena, pause_keys);
}

void TFramePainter::DrawIdle(const TGameState& game, const TIdlePlayers& who)
{
    panel.ResetColors();
    DrawIdlePanel(game, panel, who);
}

void TFramePainter::FillArena(TColor color)
{
    arena.SetBrushColor(color);
    arena.FillRect(0, 0, arena.Width(), arena.Height());
}

void TFramePainter::DrawHeld(const TGameState& game, const TInputFrame& frame)
{
    DrawHeldActions(game, panel, frame);
}
