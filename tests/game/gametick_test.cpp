/*
 * Plays a local game through the fixture one tick at a time and checks what each tick does to the
 * clock, the players, the shots, the messages and the drawing. Key presses and pause requests go
 * into `input` and change the game at the next Tick(), so the tests look at the state both before
 * and after it. A death takes effect over two ticks: the first records it and frees the player,
 * the second announces the outcome. Redraw only reads the game, and its figures land on recording
 * canvases where they can be compared.
 */
#include "playing/computerplayers.h"
#include "game/weapon.h"
#include "game/gametick.h"
#include "app/desktop/endmessage.h"
#include "playing/keyboard.h"
#include "support/recordingcanvas.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

namespace {

// Each test body opens with a game already running; a test that needs an idle one stops it itself.
class GameTickTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
    }
};

} // namespace

TEST_F(GameTickTest, EveryTickIsTenMillisecondsAndNoneRunsWhilePausedOrIdle)
{
    const std::int32_t t = Context().clock;
    Tick();
    EXPECT_EQ(Context().clock, t + 10);
    // The toggle is given the state it has to reverse, and only files a request: the game still
    // counts as unpaused until the tick takes it up.
    input.TogglePause(Game().paused);  // the pause key: from the next tick on
    EXPECT_FALSE(Game().paused);
    Tick();
    EXPECT_TRUE(Game().paused);
    Tick();
    // Neither the tick that took up the pause nor the one after it moved the clock, so three ticks
    // have added 10 ms in all.
    EXPECT_EQ(Context().clock, t + 10);
    input.TogglePause(Game().paused);
    Tick();  // resumes, and runs
    EXPECT_FALSE(Game().paused);
    EXPECT_EQ(Context().clock, t + 20);
    StopLocalGame(*session, loop->Options());
    Tick();
    EXPECT_EQ(Context().clock, t + 20);
}

// The release happens at the request, before any tick. The resuming tick runs the game, so a key
// still counted as held would give the player 5 px/s here.
TEST_F(GameTickTest, PausingLetsGoOfEverythingHeld)
{
    Calm();
    HoldKey(Key(0, CONTROL_ACCELERATE));
    input.RequestPause(true);
    EXPECT_FALSE(input.KeyHeld(Key(0, CONTROL_ACCELERATE)));
    Tick();
    input.RequestPause(false);
    Tick();
    EXPECT_EQ(Game().Player(0)->vel.x, 0.0);
}

TEST_F(GameTickTest, TwoPlayersLeftIsNoWinnerYet)
{
    Game().Player(2)->KillMe();
    Game().Player(3)->KillMe();
    // Two ticks, because an announcement would come only in the tick after the one that records
    // the deaths.
    Tick();
    Tick();
    EXPECT_TRUE(host.popups.empty());
    EXPECT_FALSE(Game().over);
    EXPECT_EQ((std::array<bool, 4>{false, false, true, true}), Game().dead);
}

TEST_F(GameTickTest, TheLastOneStandingIsAnnouncedAtTheNextTickAndTheGameEnds)
{
    Game().Player(0)->KillMe();
    Game().Player(1)->KillMe();
    Game().Player(3)->KillMe();
    // Removed first, so that finding the file afterwards proves that the end of the game wrote it.
    std::filesystem::remove("options.txt");
    Tick();  // the deaths are recorded and the dead freed
    EXPECT_TRUE(host.popups.empty());
    EXPECT_EQ(Game().Player(0), nullptr);
    Tick();
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(host.popups[0], WinnerMessage("Cobalt"));
    // The first 29 characters: 20 up to and including the first \r, 7 for the name and its \r, and
    // the first two of the next line.
    EXPECT_EQ(host.popups[0].substr(0, 29), "And the winner is: \rCobalt\rCo");
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(Game().world, nullptr);
    EXPECT_TRUE(std::filesystem::exists("options.txt"));
    Tick();
    EXPECT_EQ(host.popups.size(), 1u);
}

// Other tests compare popups with the results of these same functions, so the full wording is held
// to literals here.
TEST_F(GameTickTest, TheEndMessagesPointToTheInstalledReadme)
{
    EXPECT_EQ(WinnerMessage("Cobalt"), "And the winner is: \rCobalt\rCongratulations!\r\r"
                                       "More information about the program can be found at \r"
                                       "/usr/share/doc/zozoviriroduva/README.md");
    EXPECT_EQ(NobodyWonMessage(), "Nobody won: the last players fell together.\r\r"
                                  "More information about the program can be found at \r"
                                  "/usr/share/doc/zozoviriroduva/README.md");
}

TEST_F(GameTickTest, PlayersFallingTogetherMeansNobodyWon)
{
    // All four fall before the same tick, so the next one finds no survivor to name.
    for (std::int32_t i = 0; i < 4; ++i)
        Game().Player(i)->KillMe();
    Tick();
    Tick();
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(host.popups[0], NobodyWonMessage());
    EXPECT_NE(host.popups[0].find("Nobody won"), std::string::npos);
    EXPECT_TRUE(Game().over);
}

TEST_F(GameTickTest, TicksBehindTheOpenMessageDoNotAnnounceAgain)
{
    for (std::int32_t i = 1; i < 4; ++i)
        Game().Player(i)->KillMe();
    Tick();
    int nested = 0;
    std::int32_t time_at_message = 0;
    // Runs while the popup is open, inside the tick that announces the winner. Each Advance offers
    // one tick's worth of time, and a tick let through would meet the same lone survivor again.
    host.while_open = [&] {
        time_at_message = Context().clock;
        for (; nested < 5; ++nested)
            loop->Advance(10.0);  // the window's timer keeps firing
    };
    Tick();
    EXPECT_EQ(nested, 5);
    EXPECT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(Context().clock, time_at_message);  // nothing ran behind the message
    EXPECT_TRUE(Game().over);
}

TEST_F(GameTickTest, HeldKeysSteerTenMillisecondsPerTick)
{
    Calm();
    HoldKey(Key(0, CONTROL_ACCELERATE));
    Tick();
    EXPECT_NEAR(Game().Player(0)->vel.x, 5.0, 1e-12);  // 500 px/s^2 for 10 ms, heading 0
    KeyUp(Key(0, CONTROL_ACCELERATE));
    HoldKey(Key(1, CONTROL_RIGHT));
    Tick();
    Tick();
    // Two ticks at 0.05 each, a turning rate of 5 per second.
    EXPECT_DOUBLE_EQ(Game().Player(1)->rot, 0.1);
    HoldKey(Key(1, CONTROL_LEFT));  // both: they cancel
    Tick();
    EXPECT_DOUBLE_EQ(Game().Player(1)->rot, 0.1);
}

TEST_F(GameTickTest, DeadPlayersAreNeitherSteeredNorFire)
{
    Calm();
    // Sets the health directly instead of calling KillMe, so the tick itself has to notice the
    // death. The keys pressed afterwards belong to a seat whose player is already null.
    Game().Player(2)->health = 0;
    Tick();
    EXPECT_TRUE(Game().dead[2]);
    EXPECT_EQ(Game().Player(2), nullptr);  // freed in the same tick
    HoldKey(Key(2, CONTROL_ACCELERATE));
    KeyDown(Key(2, CONTROL_FIRE));
    KeyDown(Key(2, CONTROL_WEAPON));
    Tick();
    EXPECT_EQ(Count(Game().shots), 0);
}

TEST_F(GameTickTest, FireAndChangeWeaponKeysActAtTheNextTick)
{
    Calm();
    KeyDown(Key(0, CONTROL_FIRE));
    EXPECT_EQ(Count(Game().shots), 0);  // nothing changes between ticks
    KeyUp(Key(0, CONTROL_FIRE));
    Tick();  // pressed and let go before it: still one shot
    EXPECT_EQ(Count(Game().shots), 1);
    KeyDown(Key(0, CONTROL_FIRE));
    Tick();  // reloading: nothing
    EXPECT_EQ(Count(Game().shots), 1);
    KeyDown(Key(0, CONTROL_WEAPON));
    KeyUp(Key(0, CONTROL_WEAPON));
    // Down, up, down makes two separate presses, taking the weapon from 0 to 2, and leaves the key
    // held for the check that holding adds nothing.
    KeyDown(Key(0, CONTROL_WEAPON));
    EXPECT_EQ(Game().Player(0)->weapon_id, 0);
    Tick();  // two presses, two weapons on
    EXPECT_EQ(Game().Player(0)->weapon_id, 2);
    EXPECT_TRUE(input.KeyHeld(Key(0, CONTROL_WEAPON)));
    Tick();  // held: no press
    EXPECT_EQ(Game().Player(0)->weapon_id, 2);
}

TEST_F(GameTickTest, TheReloadRunsDownInTheTickAndNotInTheDrawing)
{
    Calm();
    KeyDown(Key(0, CONTROL_FIRE));
    KeyUp(Key(0, CONTROL_FIRE));
    Tick();
    const double after_shot = Game().Player(0)->reload;
    // The shot sets the full reload and the same tick already takes its 0.01 s off, so firing
    // comes before the run-down.
    EXPECT_DOUBLE_EQ(after_shot, Game().weapons.records[0].reload - 0.01);
    for (int i = 0; i < 5; ++i) {
        RecordingCanvas panel(192, 382), arena;
        Redraw(Game(), panel, arena);
    }
    // Compared exactly: five redraws must not change even the last bit.
    EXPECT_EQ(Game().Player(0)->reload, after_shot);
    Tick();
    EXPECT_DOUBLE_EQ(Game().Player(0)->reload, Game().weapons.records[0].reload - 0.02);
}

TEST_F(GameTickTest, AKeyBoundToFireAndWeaponFiresFirst)
{
    Calm();
    Bind(1, CONTROL_WEAPON, Key(1, CONTROL_FIRE));
    KeyDown(Key(1, CONTROL_FIRE));
    Tick();
    ASSERT_EQ(Count(Game().shots), 1);
    // The colour tells which weapon fired. The bullet is the gun's although the player ends the
    // tick with weapon 1, so the shot came before the change.
    EXPECT_EQ(Members(Game().shots)[0]->pattern->inards, RGBToColor(255, 0, 0));  // the gun's bullet
    EXPECT_EQ(Game().Player(1)->weapon_id, 1);
}

TEST_F(GameTickTest, PressesBeforeStartDoNotReachTheNewGame)
{
    StopLocalGame(*session, loop->Options());
    // With no game running the keyboard still tells a new press, true, from a repeat, false.
    // Starting a game must drop that press, or the first tick would fire.
    EXPECT_TRUE(KeyDown(Key(0, CONTROL_FIRE)));
    EXPECT_FALSE(KeyDown(Key(0, CONTROL_FIRE)));  // held: a repeat
    KeyUp(Key(0, CONTROL_FIRE));
    StartGame();
    Calm();
    Tick();
    EXPECT_EQ(Count(Game().shots), 0);
}

TEST_F(GameTickTest, AnObstacleArrivesEveryTenSecondsAndClearsTheLog)
{
    const std::int32_t start = Context().clock;
    host.LogLine("old");
    const std::int32_t obstacles = Count(Game().obstacles);
    // Stops after 999 ticks, one short of the arrival, so the next Tick() is the one that brings
    // the obstacle.
    while (Context().clock < start + 9990)
        Tick();
    EXPECT_EQ(host.clears, 0);
    Tick();  // 10 000 ms of game time
    EXPECT_EQ(Context().clock, start + 10000);
    EXPECT_EQ(host.clears, 1);
    EXPECT_EQ(Game().spawned_at, Context().clock);
    EXPECT_EQ(Count(Game().obstacles), obstacles + 1);
    EXPECT_TRUE(host.log.empty());
}

TEST_F(GameTickTest, SidePanelRanksRowsByHealth)
{
    Calm();
    Game().Player(0)->health = 100;
    Game().Player(1)->health = 60;
    Game().Player(2)->health = 60;
    Game().Player(3)->KillMe();
    Tick();
    RecordingCanvas panel(192, 382), arena;
    Redraw(Game(), panel, arena);
    std::vector<Figure> rows;  // each row's background, in player order
    for (const auto& f : panel.figures)
        if (f.kind == "rect" && f.x1 == 0 && f.x2 == 192)
            rows.push_back(f);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].brush, RGBToColor(240, 240, 180));
    // Equal health shares a rank: both players at 60 get the second colour, and the rows stay in
    // seat order.
    EXPECT_EQ(rows[1].brush, RGBToColor(190, 190, 160));
    EXPECT_EQ(rows[2].brush, RGBToColor(190, 190, 160));
    EXPECT_EQ(rows[3], (Figure{"rect", 0, 270, 192, 360, RGBToColor(128, 128, 128), 0, {}}));  // dead: black, framed
    EXPECT_EQ(rows[1].y1, 90);
    EXPECT_EQ(rows[1].y2, 179);
}

TEST_F(GameTickTest, TheSidePanelNamesTheSeatsTheComputerPlaysAndKeepsTheirRows)
{
    TComputerPlayers bots;
    bots.Seat(Game(), {std::nullopt, TBotLevel::NORMAL, std::nullopt, TBotLevel::HARD}, 1);
    RecordingCanvas panel(192, 382), arena;
    Redraw(Game(), panel, arena);
    std::vector<std::pair<std::int32_t, std::string>> texts;  // (y, text) of every text in rows 1 and 3
    std::int32_t marks = 0;
    for (const Figure& f : panel.figures)
        if (f.kind == "text") {
            // True only where the text starts with "Computer". It counts over all four rows, so a
            // total of 2 also rules out a mark in rows 0 and 2.
            marks += f.text.rfind("Computer", 0) == 0;
            if ((f.y1 >= 90 && f.y1 < 180) || (f.y1 >= 270 && f.y1 < 360))
                texts.emplace_back(f.y1, f.text);
        }
    EXPECT_EQ(marks, 2);  // none in the people's rows
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {95, "Jade"}, {155, "Gun"}, {155, "Wins: 0"}, {109, "Computer, Normal"},
        {275, "Amber"}, {335, "Gun"}, {335, "Wins: 0"}, {289, "Computer, Hard"}};
    // Rows are 90 high, so row 1's texts at 95, 109 and 155 lie 5, 19 and 65 below its top, as do
    // row 3's below 270. The order of drawing is compared too.
    EXPECT_EQ(texts, expected);

    bots.Seat(Game(), {}, 1);  // every seat back to a person
    RecordingCanvas people(192, 382);
    Redraw(Game(), people, arena);
    for (const Figure& f : people.figures)
        EXPECT_EQ(f.text.rfind("Computer", 0), std::string::npos) << f.text;
}

TEST_F(GameTickTest, CountdownBarShrinksTowardsTheNextObstacle)
{
    Calm();
    auto bar = [&] {
        RecordingCanvas panel(192, 382), arena;
        Redraw(Game(), panel, arena);
        // The bar is drawn last, so it is the panel's final figure.
        return panel.figures.back();
    };
    Figure full = bar();
    EXPECT_EQ(full, (Figure{"rect", 6, 363, 186, 376, RGBToColor(0, 255, 0), RGBToColor(0, 255, 0), {}}));
    for (int i = 0; i < 250; ++i)
        Tick();  // 2500 of 10000 ms gone
    Figure later = bar();
    // Three quarters of the time is left: 180 * 0.75 = 135 pixels of width, green 255 * 0.75 = 191
    // and red the remaining 64.
    EXPECT_EQ(later.x2, 6 + 135);
    EXPECT_EQ(later.brush, RGBToColor(64, 191, 0));
}

TEST_F(GameTickTest, ArenaIsClearedThenEveryLivingParticleDrawn)
{
    RecordingCanvas panel(192, 382), arena;
    Redraw(Game(), panel, arena);
    ASSERT_FALSE(arena.figures.empty());
    // The fill has to come first, or it would cover the particles.
    EXPECT_EQ(arena.figures[0], (Figure{"fill", 0, 0, 527, 517, 0, RGBToColor(255, 255, 255), {}}));
    std::size_t discs = 0;
    for (const auto& f : arena.figures)
        discs += f.kind == "ellipse" || f.kind == "rect";
    // Four players at two figures each, and 11 other particles at one each, make 19.
    EXPECT_EQ(discs, 4u * 2 + 11);  // players draw a disc and a marker each

    // Only the flag changes and the world is still there, so the flag alone must keep the arena
    // undrawn.
    Game().over = true;
    RecordingCanvas idle_panel, idle_arena;
    Redraw(Game(), idle_panel, idle_arena);
    EXPECT_TRUE(idle_arena.figures.empty());
    Game().over = false;
}
