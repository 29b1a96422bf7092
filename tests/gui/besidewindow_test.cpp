// Where the Network window opens beside the game: on a side with room for
// it, narrowed to the room there when that leaves it its least width, and
// nowhere (over the game, as the window manager puts it) otherwise.

#include "app/desktop/besidewindow.h"

#include <gtest/gtest.h>

#include <optional>

TEST(BesideWindowTest, ASideWithRoomOrTheRoomierSideNarrowedOrNone)
{
    const QRect screen(0, 0, 1600, 900);
    struct Case {
        const char* what;
        QRect game;
        QSize frame;
        int least;
        std::optional<QRect> place;
    } cases[] = {
        {"room on the right", QRect(100, 164, 736, 550), QSize(522, 480), 470, QRect(836, 164, 522, 480)},
        {"room on the left only", QRect(800, 100, 736, 550), QSize(522, 480), 470, QRect(278, 100, 522, 480)},
        // The game where it first opens on a screen of 1600 x 900: 508 px on
        // the right, 356 on the left.
        {"narrowed on the right", QRect(356, 164, 736, 550), QSize(522, 480), 470, QRect(1092, 164, 508, 480)},
        {"too narrow either side", QRect(356, 164, 736, 550), QSize(522, 480), 515, std::nullopt},
        {"kept on the screen below", QRect(100, 700, 736, 190), QSize(522, 480), 470, QRect(836, 420, 522, 480)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBeside(c.game, screen, c.frame, c.least), c.place) << c.what;
}
