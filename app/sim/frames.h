#pragma once
// The frames the game loop asks for every third tick (TGameHost::Draw): the
// side panel and the arena, into images of the window's sizes through the
// frame painter the window uses (an offscreen GUI must exist), or onto
// canvases that keep nothing; the game plays the same either way.

#include "app/desktop/offscreenframes.h"
#include "app/sim/nullcanvas.h"

#include <optional>

struct TGameState;

class TFrames {
public:
    explicit TFrames(bool into_images);

    void Draw(const TGameState& game);

private:
    std::optional<TOffscreenFrames> images;
    TNullCanvas null_panel;
    TNullCanvas null_arena;
};
