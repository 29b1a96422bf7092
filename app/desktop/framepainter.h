#pragma once
// The redraw timer's work, for the window and the simulator alike: the side
// panel and the arena painted onto their images through canvases kept from
// frame to frame, so that a frame makes no painter, pen, brush or text
// layout of its own. The images outlive it, and nothing else paints on them
// meanwhile.

#include "formats/controlsfile.h"
#include "game/inputframe.h"
#include "game/playerdata.h"
#include "view/gamedraw.h"
#include "view/idlepanel.h"
#include "view/pausednote.h"
#include "app/desktop/qimagecanvas.h"

#include <array>
#include <string>
#include <vector>

struct TGameState;

// What a network game draws over its arena: a note (the game waits), the
// discs eased from a correction, and the line of numbers its players asked
// for (F3).
struct TArenaOverlay {
    std::string note;
    const TDiscShifts* shifts = nullptr;
    std::vector<std::string> figures;
};

class TFramePainter {
public:
    TFramePainter(QImage& panel_image, QImage& arena_image);

    // A frame of the running game (Redraw); nothing while no game runs.
    void Draw(const TGameState& game, const TArenaOverlay& over = {});
    // A frame of the world there is, a game that has ended included
    // (DrawWorld).
    void DrawWorld(const TGameState& game, const TArenaOverlay& over = {});
    // The players' keys that the paused note names: none until told,
    // which leaves both pause keys free.
    void SetKeys(const TKeyBindings& keys);
    // Whether each disc carries its player's number (DrawDiscNumbers).
    void SetDiscNumbers(bool on) { disc_numbers = on; }
    // The side panel while no game runs (DrawIdlePanel).
    void DrawIdle(const TGameState& game, const TIdlePlayers& who);
    void FillArena(TColor color);
    // Over the side panel of the last frame: the actions the frame held
    // (DrawHeldActions), for a replay watched.
    void DrawHeld(const TGameState& game, const TInputFrame& frame);

private:
    TQImageCanvas panel;
    TQImageCanvas arena;
    TPausedNote paused_note;
    TKeyBindings keys{};
    std::string pause_keys;  // PauseKeyNames(keys)
    bool disc_numbers = false;
};
