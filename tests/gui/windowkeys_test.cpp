// Keys as a real X server hands them to the main window through Qt: stamped
// with the server's time, and a held key repeated as release + press pairs
// that Qt marks as repeats only some of the time.

#include "game/world.h"
#include "gui/mainwindowfixture.h"

#include <QKeyEvent>
#include <QWindow>

#include <cstdint>

namespace {

class WindowKeysTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form->show();
        form->StartClicked();
    }

    // One event as the platform delivers it, to the window first.
    void Deliver(QEvent::Type type, Qt::Key key, std::uint64_t time, bool marked = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), marked);
        event.setTimestamp(time);
        QApplication::sendEvent(form->windowHandle(), &event);
    }

    // The X server's repeat of a held key: a release and a press at the
    // same time, the press announced by its ShortcutOverride, as seen from a
    // game on Xvfb under a window manager.
    void Repeat(Qt::Key key, std::uint64_t time, bool marked)
    {
        Deliver(QEvent::KeyRelease, key, time, marked);
        Deliver(QEvent::ShortcutOverride, key, time, marked);
        Deliver(QEvent::KeyPress, key, time, marked);
    }

    // Holds the key from time 1000 for 2.5 s, repeated every 40 ms after
    // 660 ms (the X server's defaults), the first two repeats marked and
    // the others not; each stays for step() before the next.
    void Hold(Qt::Key key, const std::function<void()>& step)
    {
        Deliver(QEvent::ShortcutOverride, key, 1000);
        Deliver(QEvent::KeyPress, key, 1000);
        for (std::uint64_t t = 1660, n = 0; t < 3500; t += 40, ++n) {
            step();
            Repeat(key, t, n < 2);
        }
        step();
        Deliver(QEvent::KeyRelease, key, 3500);
    }
};

} // namespace

TEST_F(WindowKeysTest, HoldingChangeWeaponChangesItOnce)
{
    for (std::int32_t held = 1; held <= 3; ++held) {
        Hold(Qt::Key_Q, [this] { Tick(); });
        EXPECT_EQ(Game().Player(0)->weapon_id, held);
        EXPECT_FALSE(KeyHeld(81));
    }
    EXPECT_EQ(form->LogText().toStdString(), "Key id: 81\nKey id: 81\nKey id: 81");
}

TEST_F(WindowKeysTest, AHeldFireKeyFiresAgainAsTheWeaponReloadsAndNotByItsRepeats)
{
    std::int32_t shots = 0, ticks = 0;
    Hold(Qt::Key_S, [&] {
        // 40 ms of play: four ticks, the side panel drawn every 30 ms (the
        // drawing runs the reload down).
        for (std::int32_t i = 0; i < 4; ++i, ++ticks) {
            const double before = Game().Player(0)->reload;
            Tick();
            if (ticks % 3 == 0)
                form->RedrawTimerFired();
            shots += Game().Player(0)->reload > before;
        }
        EXPECT_TRUE(KeyHeld(83));
    });
    // The gun reloads in 60 ms: a shot every 60 to 90 ms of the 1.9 s held.
    EXPECT_GE(shots, 21);
    EXPECT_EQ(form->LogText().count(QStringLiteral("Key id:")), 1);  // the shots' blasts log too
}
