#pragma once
// Where a window opens beside another (the Network window beside the game)
// rather than over it: on the side of the screen with room for it, narrowed
// to the room there when that still leaves it its least width.

#include <QRect>

#include <optional>

// The frame the window takes beside `beside` on `screen`, for a window whose
// frame is `frame` (its size; where it is does not matter) and which may be
// as narrow as least_width; nothing when neither side has room.
std::optional<QRect> PlaceBeside(const QRect& beside, const QRect& screen, const QSize& frame, int least_width);
