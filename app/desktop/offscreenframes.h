#pragma once
// The window's frames without a window: the side panel and the arena
// painted into images of the window's sizes through the frame painter the
// window uses, for a program that measures the drawing (the simulator).
// A QGuiApplication must exist (TOffscreenGui).

#include <memory>

struct TGameState;

class TOffscreenFrames {
public:
    TOffscreenFrames();
    ~TOffscreenFrames();
    TOffscreenFrames(const TOffscreenFrames&) = delete;
    TOffscreenFrames& operator=(const TOffscreenFrames&) = delete;

    // A frame of the running game, as the redraw timer paints it.
    void Draw(const TGameState& game);

private:
    struct TImages;
    std::unique_ptr<TImages> images;
};
