// The main window, driven headless: the players' keys reach the game and
// nothing else, a key let go anywhere is let go in the game, and F11 and M
// do what they do unless a player uses them.

#include "core/particleworld.h"
#include "game/world.h"
#include "gui/mainwindowfixture.h"
#include "app/desktop/optionswindow.h"
#include "app/desktop/messagewindow.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Feeds made-up key events to the main window and checks what reaches the game. A press marks the
// key as held and is also remembered until the game's next tick, so most tests press, call Tick()
// and then read the players' state. The numbers given to KeyHeld and Bind and shown in the log are
// Windows virtual-key codes, such as 81 for Q and 38 for Up, not Qt's own key values. Losing the
// keyboard is imitated by invoking the application's state signal by name.
TEST_F(MainWindowTest, FireAndWeaponKeysAct)
{
    form->StartClicked();
    Press(Qt::Key_S);  // player 1 fires, at the next tick
    EXPECT_EQ(Game().shots->GetParticleDelList().Size(), 0);
    // Letting go before the tick must not lose the shot: the press alone counts, and the tick
    // below still fires it.
    Release(Qt::Key_S);
    Press(Qt::Key_Q);  // player 1 takes the next weapon
    Release(Qt::Key_Q);
    Tick();
    EXPECT_EQ(Game().shots->GetParticleDelList().Size(), 1);
    EXPECT_EQ(Game().Player(0)->weapon_id, 1);
    // Only the end is compared, because other keys were pressed before Q.
    EXPECT_TRUE(form->LogText().endsWith("Key id: 81"));
}

TEST_F(MainWindowTest, HeldKeysSteerAndOnlyARealReleaseLetsGo)
{
    form->StartClicked();
    Press(Qt::Key_Up);  // player 4 accelerates
    EXPECT_TRUE(KeyHeld(38));
    const TVector2 before = Game().Player(3)->vel;
    // X11 repeats a held key as a release and a press, both marked.
    QKeyEvent repeat_release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    // The event is built by hand to set its last argument, which marks it as an auto-repeat.
    // sendEvent delivers it before returning, so a local event is enough.
    QApplication::sendEvent(form.get(), &repeat_release);
    EXPECT_TRUE(KeyHeld(38));
    QKeyEvent repeat_press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(form.get(), &repeat_press);
    EXPECT_TRUE(KeyHeld(38));
    Tick();
    EXPECT_NE(Game().Player(3)->vel.x, before.x);
    Release(Qt::Key_Up);
    EXPECT_FALSE(KeyHeld(38));
}

TEST_F(MainWindowTest, GameKeysNeverPressButtonsMoveFocusOrType)
{
    form->show();
    // The key goes straight to the button, where Space would normally click it.
    QTest::keyClick(Child<QPushButton>("start"), Qt::Key_Space);
    QTest::keyClick(Child<QPushButton>("start"), Qt::Key_Return);
    EXPECT_TRUE(Game().over);  // Start was not pressed
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(Child<QPlainTextEdit>("log"), Qt::Key_X);
    // One line for each key, in order: Space 32, Return 13, Tab 9, X 88. The exact match also
    // shows that X was not typed into the log as a letter.
    EXPECT_EQ(form->LogText(), "Key id: 32\nKey id: 13\nKey id: 9\nKey id: 88");
}

TEST_F(MainWindowTest, RepeatsOfAHeldKeyAreIgnored)
{
    form->StartClicked();
    Press(Qt::Key_Q);  // player 1 changes weapon
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(form.get(), &repeat);
    }
    Tick();
    EXPECT_EQ(Game().Player(0)->weapon_id, 1);
    // One line, not four: the three repeats are not logged either.
    EXPECT_EQ(form->LogText(), "Key id: 81");
}

TEST_F(MainWindowTest, HeldKeysAreLetGoWhenAnotherProgramTakesTheKeyboard)
{
    form->StartClicked();
    Press(Qt::Key_D);  // player 1 turns right
    Press(Qt::Key_Up);
    ASSERT_TRUE(KeyHeld(68));
    // Becoming active must not let go of anything, so the tick that follows still turns player 1.
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    Tick();
    const double turned = Game().Player(0)->rot;
    EXPECT_GT(turned, 0.0);
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    // By default the same signal also pauses the game, so the key table is the direct evidence
    // that the keys were let go.
    EXPECT_FALSE(KeyHeld(68));
    EXPECT_FALSE(KeyHeld(38));
    Tick();
    EXPECT_EQ(Game().Player(0)->rot, turned);  // no longer spinning
}

TEST_F(MainWindowTest, LosingTheKeyboardPausesUnlessTheSettingsSayNot)
{
    form->StartClicked();
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    // The pause shows once a tick has run, and so does the resume by P below.
    Tick();
    EXPECT_TRUE(Game().paused);
    Press(Qt::Key_P);
    Release(Qt::Key_P);
    Tick();
    EXPECT_FALSE(Game().paused);

    TSettings settings = form->Settings();
    settings.pause_on_focus_loss = false;
    // An empty string means the settings were accepted.
    EXPECT_EQ(form->ApplySettings(settings), "");
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    Tick();
    EXPECT_FALSE(Game().paused);
    // The old window must be gone before Open() runs, because Open() builds the new window before
    // its assignment would destroy the old one.
    form.reset();
    Open();  // the setting is kept in settings.ini
    EXPECT_FALSE(form->Settings().pause_on_focus_loss);
}

TEST_F(MainWindowTest, AKeyLetGoWhileTheOptionsWindowIsOpenIsLetGoInTheGame)
{
    form->StartClicked();
    Press(Qt::Key_D);  // player 1 turns right
    TOptionsWindow options(form.get(), form->Loop().Options());
    form->show_options = [&options] {
        // Queued before exec() blocks, this runs inside the options window's own event loop. The
        // release reaches that window and not the main one, and Escape then ends exec().
        QTimer::singleShot(0, &options, [&options] {
            QTest::keyRelease(&options, Qt::Key_D);
            QTest::keyClick(&options, Qt::Key_Escape);
        });
        options.exec();
    };
    form->OptionsClicked();
    EXPECT_FALSE(KeyHeld(68));
    const double rot = Game().Player(0)->rot;
    Tick();
    EXPECT_EQ(Game().Player(0)->rot, rot);  // no longer spinning
}

TEST_F(MainWindowTest, AKeyLetGoWhileTheMessageIsOpenIsLetGoInTheGame)
{
    form->StartClicked();
    Press(Qt::Key_Up);
    TMessageWindow popup(form.get(), QStringLiteral("And the winner is: \rRuby"));
    // Shown with show() and not exec(), so the test keeps control and can send the release itself.
    popup.show();
    QTest::keyRelease(&popup, Qt::Key_Up);
    EXPECT_FALSE(KeyHeld(38));
}

TEST_F(MainWindowTest, F11TogglesFullScreenUnlessAPlayerUsesIt)
{
    form->show();
    Press(Qt::Key_F11);
    Release(Qt::Key_F11);
    EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
    Press(Qt::Key_F11);
    Release(Qt::Key_F11);
    EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);

    form->StartClicked();
    // Bindings hold virtual-key codes, and 122 is F11.
    Bind(0, CONTROL_WEAPON, 122);  // F11 changes player 1's weapon
    Press(Qt::Key_F11);
    Tick();
    EXPECT_FALSE(form->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(Game().Player(0)->weapon_id, 1);
}

TEST_F(MainWindowTest, MMutesAndUnmutesTheSoundUnlessAPlayerUsesIt)
{
    Press(Qt::Key_M);
    Release(Qt::Key_M);
    EXPECT_TRUE(form->Settings().muted);
    Press(Qt::Key_M);
    Release(Qt::Key_M);
    EXPECT_FALSE(form->Settings().muted);

    Bind(2, CONTROL_FIRE, 77);  // M fires for player 3
    Press(Qt::Key_M);
    // The sound was on before the press, so a toggle would show here as muted.
    EXPECT_FALSE(form->Settings().muted);
}
