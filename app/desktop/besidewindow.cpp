#include "app/desktop/besidewindow.h"

#include <algorithm>

std::optional<QRect> PlaceBeside(const QRect& beside, const QRect& screen, const QSize& frame, int least_width)
{
    const int right_room = screen.right() - beside.right();
    const int left_room = beside.left() - screen.left();
    const int top = std::clamp(beside.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height()));
    // The whole width on either side, the right first; else as much as the
    // roomier side gives, if that is enough.
    if (right_room >= frame.width())
        return QRect(beside.right() + 1, top, frame.width(), frame.height());
    if (left_room >= frame.width())
        return QRect(beside.left() - frame.width(), top, frame.width(), frame.height());
    const int room = std::max(right_room, left_room);
    if (room < least_width)
        return std::nullopt;
    const int left = right_room >= left_room ? beside.right() + 1 : beside.left() - room;
    return QRect(left, top, room, frame.height());
}
