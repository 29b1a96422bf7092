// Keys as the players use them: a press acts at once, a held key acts
// through the tick, a repeat does nothing, and the pause keys pause.

#include "input/actions.h"
#include "input/keyboard.h"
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
            const double before = Player(i)->reload;
            TickAndDraw();
            if (Player(i)->reload > before)
                ++shots;
        }
        return shots;
    }

    std::int32_t Key(std::int32_t player, TControlSlot action) const { return PLAYER_CONTROL[player][action]; }
};

} // namespace

TEST_F(KeyboardTest, AHeldFireKeyFiresWheneverReloadedWhateverElseIsPressed)
{
    KeyDown(Key(0, CONTROL_FIRE), host);
    EXPECT_EQ(Player(0)->reload, 0.06);  // the press fired at once
    // One second of the gun (reload 0.06 s, run down by the redraws every
    // 30 ms) while the other players press and let go of their keys.
    const std::int32_t shots = ShotsOver(0, 100, [this](std::int32_t t) {
        const std::int32_t other = Key(1 + t % 3, static_cast<TControlSlot>(t % 3));
        if (t % 2)
            KeyDown(other, host);
        else
            KeyUp(other);
    });
    EXPECT_GE(shots, 14);
    KeyUp(Key(0, CONTROL_FIRE));
    EXPECT_EQ(ShotsOver(0, 30), 0);
}

TEST_F(KeyboardTest, ARepeatedPressOfAHeldKeyDoesNothing)
{
    KeyDown(Key(0, CONTROL_WEAPON), host);
    KeyDown(Key(0, CONTROL_WEAPON), host);
    KeyDown(Key(0, CONTROL_WEAPON), host);
    EXPECT_EQ(Player(0)->weapon_id, 1);
    KeyUp(Key(0, CONTROL_WEAPON));
    KeyDown(Key(0, CONTROL_WEAPON), host);
    EXPECT_EQ(Player(0)->weapon_id, 2);

    KeyDown(Key(1, CONTROL_FIRE), host);
    Player(1)->reload = 0;
    KeyDown(Key(1, CONTROL_FIRE), host);  // a repeat: no second shot here
    EXPECT_EQ(Count(G_EXP), 1);
}

TEST_F(KeyboardTest, AnActionHeldByTwoSourcesActsOnceAndStaysHeldUntilBothLetGo)
{
    KeyDown(Key(2, CONTROL_WEAPON), host);
    PressAction(2, CONTROL_WEAPON, TInputSource::PAD);
    EXPECT_EQ(Player(2)->weapon_id, 1);
    KeyUp(Key(2, CONTROL_WEAPON));
    EXPECT_TRUE(ActionHeld(2, CONTROL_WEAPON));
    ReleaseSource(2, TInputSource::PAD);
    EXPECT_FALSE(ActionHeld(2, CONTROL_WEAPON));
}

TEST_F(KeyboardTest, PauseStopsTheClockAndTheTickLetsGoOfKeysAndSaysSo)
{
    KeyDown(Key(0, CONTROL_ACCELERATE), host);
    KeyDown(KEY_P, host);
    ASSERT_TRUE(PAUSED);
    EXPECT_FALSE(ActionHeld(0, CONTROL_ACCELERATE));
    const std::int32_t time = GAME_TIME;
    const TVektor pos = Player(3)->pos;
    Player(3)->vel = TVektor(100, 0);
    for (int t = 0; t < 10; ++t)
        Tick();
    EXPECT_EQ(GAME_TIME, time);
    EXPECT_TRUE(Player(3)->pos.Same(pos));

    RecordingCanvas panel(192, 382), arena;
    Redraw(panel, arena);
    EXPECT_EQ(arena.figures.back().text, "Paused: press P or Pause to resume");

    KeyUp(KEY_P);
    KeyDown(KEY_PAUSE, host);
    EXPECT_FALSE(PAUSED);
    Tick();
    EXPECT_EQ(GAME_TIME, time + 10);
}

TEST_F(KeyboardTest, APlayersBindingWinsOverThePauseKey)
{
    PLAYER_CONTROL[1][CONTROL_FIRE] = KEY_P;
    KeyDown(KEY_P, host);
    EXPECT_FALSE(PAUSED);
    EXPECT_EQ(Count(G_EXP), 1);
    EXPECT_EQ(PausedMessage(), "Paused: press Pause to resume");
    KeyDown(KEY_PAUSE, host);
    EXPECT_TRUE(PAUSED);
}

// The note is kept from frame to frame, and made again when the keys change
// meanwhile (the Controls window opens over a paused game).
TEST_F(KeyboardTest, ThePausedNoteFollowsTheKeys)
{
    KeyDown(KEY_P, host);
    ASSERT_TRUE(PAUSED);
    const auto note = [] {
        RecordingCanvas panel(192, 382), arena;
        Redraw(panel, arena);
        return arena.figures.back().text;
    };
    EXPECT_EQ(note(), "Paused: press P or Pause to resume");
    PLAYER_CONTROL[1][CONTROL_FIRE] = KEY_P;
    EXPECT_EQ(note(), "Paused: press Pause to resume");
}

TEST_F(KeyboardTest, NoPauseWithoutAGameAndNoneLeftAfterStop)
{
    KeyDown(KEY_P, host);
    StopGame();
    EXPECT_FALSE(PAUSED);
    KeyUp(KEY_P);
    KeyDown(KEY_P, host);
    EXPECT_FALSE(PAUSED);
}
