// Keys as the players use them: a press acts at the next tick, a held key
// acts through the tick, a repeat does nothing, and the pause keys pause.

#include "playing/keyboard.h"
#include "view/pausednote.h"
#include "support/recordingcanvas.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class KeyboardTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
        Calm();
    }

    // Shots of player i over n ticks: each shot sets the reload anew.
    std::int32_t ShotsOver(std::int32_t i, std::int32_t n, const std::function<void(std::int32_t)>& each = {})
    {
        std::int32_t shots = 0;
        for (std::int32_t t = 0; t < n; ++t) {
            if (each)
                each(t);
            const double before = Game().Player(i)->reload;
            Tick();
            if (Game().Player(i)->reload > before)
                ++shots;
        }
        return shots;
    }
};

} // namespace

TEST_F(KeyboardTest, AHeldFireKeyFiresWheneverReloadedWhateverElseIsPressed)
{
    KeyDown(Key(0, CONTROL_FIRE));
    Tick();
    EXPECT_DOUBLE_EQ(Game().Player(0)->reload, 0.05);  // the press fired, and a tick ran down
    // One second of the gun (reload 0.06 s, run down by every tick) while
    // the other players press and let go of their keys.
    const std::int32_t shots = ShotsOver(0, 100, [this](std::int32_t t) {
        const std::int32_t other = Key(1 + t % 3, static_cast<TControlSlot>(t % 3));
        if (t % 2)
            KeyDown(other);
        else
            KeyUp(other);
    });
    EXPECT_GE(shots, 14);
    EXPECT_LE(shots, 17);
    KeyUp(Key(0, CONTROL_FIRE));
    EXPECT_EQ(ShotsOver(0, 30), 0);
}

TEST_F(KeyboardTest, ARepeatedPressOfAHeldKeyDoesNothing)
{
    KeyDown(Key(0, CONTROL_WEAPON));
    KeyDown(Key(0, CONTROL_WEAPON));
    KeyDown(Key(0, CONTROL_WEAPON));
    Tick();
    EXPECT_EQ(Game().Player(0)->weapon_id, 1);
    KeyUp(Key(0, CONTROL_WEAPON));
    KeyDown(Key(0, CONTROL_WEAPON));
    Tick();
    EXPECT_EQ(Game().Player(0)->weapon_id, 2);

    KeyDown(Key(1, CONTROL_FIRE));
    KeyDown(Key(1, CONTROL_FIRE));  // a repeat: no second press
    EXPECT_EQ(TakeInputFrame().players[1].fire_presses, 1);
}

TEST_F(KeyboardTest, AnActionHeldByTwoSourcesActsOnceAndStaysHeldUntilBothLetGo)
{
    KeyDown(Key(2, CONTROL_WEAPON));
    input.Press(2, CONTROL_WEAPON, TInputSource::PAD);
    Tick();
    EXPECT_EQ(Game().Player(2)->weapon_id, 1);
    KeyUp(Key(2, CONTROL_WEAPON));
    EXPECT_TRUE(input.ActionHeld(2, CONTROL_WEAPON));
    input.ReleaseSource(2, TInputSource::PAD);
    EXPECT_FALSE(input.ActionHeld(2, CONTROL_WEAPON));
}

TEST_F(KeyboardTest, PauseStopsTheClockAndTheTickLetsGoOfKeysAndSaysSo)
{
    KeyDown(Key(0, CONTROL_ACCELERATE));
    KeyDown(KEY_P);
    EXPECT_FALSE(input.ActionHeld(0, CONTROL_ACCELERATE));
    Tick();
    ASSERT_TRUE(Game().paused);
    const std::int32_t time = Context().clock;
    const TVector2 pos = Game().Player(3)->pos;
    Game().Player(3)->vel = TVector2(100, 0);
    for (int t = 0; t < 10; ++t)
        Tick();
    EXPECT_EQ(Context().clock, time);
    EXPECT_TRUE(Game().Player(3)->pos.Same(pos));

    RecordingCanvas arena;
    TPausedNote().Draw(arena, PauseKeyNames(input.Bindings()));
    EXPECT_EQ(arena.figures.back().text, "Paused: press P or Pause to resume");

    KeyUp(KEY_P);
    KeyDown(KEY_PAUSE);
    Tick();
    EXPECT_FALSE(Game().paused);
    EXPECT_EQ(Context().clock, time + 10);
}

TEST_F(KeyboardTest, APlayersBindingWinsOverThePauseKey)
{
    Bind(1, CONTROL_FIRE, KEY_P);
    KeyDown(KEY_P);
    Tick();
    EXPECT_FALSE(Game().paused);
    EXPECT_EQ(Count(Game().shots), 1);
    EXPECT_EQ(PausedMessage(PauseKeyNames(input.Bindings())), "Paused: press Pause to resume");
    KeyDown(KEY_PAUSE);
    Tick();
    EXPECT_TRUE(Game().paused);
}

// The note is kept from frame to frame, and made again when the keys change
// meanwhile (the Controls window opens over a paused game).
TEST_F(KeyboardTest, ThePausedNoteFollowsTheKeys)
{
    TPausedNote paused;
    const auto note = [this, &paused] {
        RecordingCanvas arena;
        paused.Draw(arena, PauseKeyNames(input.Bindings()));
        return arena.figures.back().text;
    };
    EXPECT_EQ(note(), "Paused: press P or Pause to resume");
    Bind(1, CONTROL_FIRE, KEY_P);
    EXPECT_EQ(note(), "Paused: press Pause to resume");
}

TEST_F(KeyboardTest, NoPauseWithoutAGameAndNoneLeftAfterStop)
{
    KeyDown(KEY_P);
    Tick();
    ASSERT_TRUE(Game().paused);
    StopLocalGame(*session, loop->Options());
    EXPECT_FALSE(Game().paused);
    KeyUp(KEY_P);
    KeyDown(KEY_P);
    Tick();
    EXPECT_FALSE(Game().paused);
    EXPECT_EQ(TakeInputFrame().commands, 0);  // asked nothing of the idle game
}
