/*
 * Checks the player's steering, firing, reloading, weapon cycling and drawing against worked-out
 * numbers. The fixture fills a weapon table before each test, and a shot looks up the held weapon
 * there, sets the bullet's start, speed and life, pushes the shooter back and starts the reload.
 * Reload time falls only through RunDownReload, so a test that wants a second shot has to call it.
 * Drawing goes to a recording canvas whose figures are compared in the order they were drawn.
 */
#include "game/player.h"
#include "view/gamedraw.h"
#include "game/weapon.h"
#include "support/gamestate.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class PlayerTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        // Launch looks its weapon up in this table, so the table has to be filled before a test
        // body runs.
        InitBuiltInWeapons(weapons);
    }

    // The player's shot with the weapon it holds; its event comes to events.
    std::unique_ptr<TBullet> Launch(TPlayer& p) { return p.LaunchBullet(weapons.InPlay(p.weapon_id), &events); }

    TWeaponTable weapons;
    TBulletInfoStack events;
};

} // namespace

TEST_F(PlayerTest, DefaultsOfANewPlayer)
{
    TPlayer p(Context());
    EXPECT_EQ(p.turn_rate, 5.0);
    EXPECT_EQ(p.acceleration, 500.0);
    EXPECT_EQ(p.weapon_id, 0);
    EXPECT_EQ(p.rot, 0.0);
    EXPECT_EQ(p.reload, 0.0);
    EXPECT_TRUE(p.name.empty());
    EXPECT_EQ(p.health, 100);
}

TEST_F(PlayerTest, SteeringByKeyHold)
{
    TPlayer p(Context());
    p.Accelerate(10);
    // The argument is a time in milliseconds: 500 * 0.010 s adds 5 along the heading, and a rot of
    // 0 points to +x.
    EXPECT_TRUE(p.vel.Same(TVector2(5, 0)));
    p.TurnRight(10);
    // 5 radians per second for 10 ms turn the player by 0.05. Right is positive because y grows
    // down the screen.
    EXPECT_DOUBLE_EQ(p.rot, 0.05);
    p.TurnLeft(10);
    p.TurnLeft(10);
    EXPECT_DOUBLE_EQ(p.rot, -0.05);
    p.rot = std::numbers::pi / 2;  // straight down the screen
    p.Accelerate(20);
    // Acceleration adds to the velocity, so the 5 from before stays. The cosine of pi / 2 is not
    // exactly zero in a double, hence the tolerance.
    EXPECT_NEAR(p.vel.x, 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.vel.y, 10.0);
}

TEST_F(PlayerTest, FiringTheGunFromRest)
{
    TPlayer p(Context());
    p.pos = TVector2(100, 100);
    auto b = Launch(p);
    ASSERT_NE(b, nullptr);
    // The bullet starts 15 pixels from the player's centre along the heading, not at the centre.
    EXPECT_TRUE(b->pos.Same(TVector2(115, 100)));
    EXPECT_TRUE(b->vel.Same(TVector2(300, 0)));
    // A bullet's health is its flight time in hundredths of a second: the gun's 0.7 s gives 70,
    // the rifle's 1.0 s below gives 100.
    EXPECT_EQ(b->health, 70);
    EXPECT_EQ(b->pattern->inards, RGBToColor(255, 0, 0));
    EXPECT_EQ(b->info->kind, 1);
    EXPECT_EQ(b->info->power, 5);
    EXPECT_NEAR(p.vel.x, -10.0, 1e-12);
    // Cutting pi leaves an error of about 3.6e-9, which the recoil of 10 scales to about 3.6e-8,
    // inside the bound and yet not zero.
    EXPECT_LT(std::abs(p.vel.y), 1e-7);
    EXPECT_GT(std::abs(p.vel.y), 0.0);  // the recoil's pi is cut after eight decimals
    EXPECT_EQ(p.reload, 0.06);
    b->Discard();
}

TEST_F(PlayerTest, BulletCarriesTheShootersVelocity)
{
    TPlayer p(Context());
    p.vel = TVector2(50, 0);
    p.weapon_id = 1;
    auto b = Launch(p);
    ASSERT_NE(b, nullptr);
    // The rifle's 1000 is added to the shooter's 50. The recoil of 100 then turns the shooter's
    // own 50 into -50.
    EXPECT_TRUE(b->vel.Same(TVector2(1050, 0)));
    EXPECT_EQ(b->health, 100);
    EXPECT_NEAR(p.vel.x, -50.0, 1e-9);
    b->Discard();
}

TEST_F(PlayerTest, ReloadBlocksUntilLessThanHalfATickIsLeft)
{
    struct Case {
        // Half a tick of 10 ms is 0.005 s, so 0.006 still blocks and 0.004 fires. A negative rest
        // counts as reloaded.
        double reload;
        bool fires;
    } cases[] = {{0.01, false}, {0.006, false}, {0.004, true}, {1e-9, true}, {0.0, true}, {-0.2, true}};
    for (const auto& c : cases) {
        TPlayer p(Context());
        p.reload = c.reload;
        auto b = Launch(p);
        EXPECT_EQ(b != nullptr, c.fires) << c.reload;
        if (b) {
            b->Discard();
        } else {
            // A refused shot changes nothing: the reload does not start again and there is no
            // recoil.
            EXPECT_EQ(p.reload, c.reload);
            EXPECT_TRUE(p.vel.Same(TVector2(0, 0)));
        }
    }
}

TEST_F(PlayerTest, ReloadRunsDownByTheTimeGivenAndNotByDrawing)
{
    TPlayer p(Context());
    auto b = Launch(p);
    b->Discard();
    Context().clock += 30;
    RecordingCanvas canvas;
    p.Draw(canvas);
    EXPECT_EQ(Launch(p), nullptr);  // neither the clock nor drawing reloads
    EXPECT_EQ(p.reload, 0.06);
    p.RunDownReload(30);
    EXPECT_NEAR(p.reload, 0.03, 1e-12);
    p.RunDownReload(40);
    // The rest is not held at zero: 0.03 less 0.04 gives -0.01.
    EXPECT_NEAR(p.reload, -0.01, 1e-12);
    auto next = Launch(p);
    ASSERT_NE(next, nullptr);
    next->Discard();
}

// Every reload time of the weapon file's hundredths, 0.01 to 3.00 s: one of
// k hundredths fires again k ticks after a shot, never a tick late for a
// sum of ticks that binary leaves just above zero (0.10, 0.13, ...).
TEST_F(PlayerTest, AWeaponOfKHundredthsFiresEveryKTicks)
{
    for (std::int32_t k = 1; k <= 300; ++k) {
        // A new player holds weapon 0, so changing record 0 is enough to set the reload of the
        // shot below.
        weapons.records[0].reload = k / 100.0;
        TPlayer p(Context());
        Launch(p)->Discard();
        std::int32_t ticks = 0;
        // The bound on ticks ends the loop at k + 1 for a weapon that is late, so the check fails
        // instead of the test hanging.
        while (!p.Reloaded() && ticks <= k) {
            p.RunDownReload(TICK_MS);
            ++ticks;
        }
        EXPECT_EQ(ticks, k) << "reload " << weapons.records[0].reload;
    }
}

TEST_F(PlayerTest, WeaponsCycleThroughTheTableInUse)
{
    TPlayer p(Context());
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 5; ++i) {
        p.ChangeWeapon(weapons.in_play);
        seen.push_back(p.weapon_id);
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2, 3, 0, 1}));
    // The cycle follows the count passed in, not the number of records: with two in play, weapon 1
    // wraps to 0 although records 2 and 3 still exist.
    weapons.in_play = 2;
    p.weapon_id = 1;
    p.ChangeWeapon(weapons.in_play);
    EXPECT_EQ(p.weapon_id, 0);
    p.ChangeWeapon(weapons.in_play);
    EXPECT_EQ(p.weapon_id, 1);
}

TEST_F(PlayerTest, DiscAndHeadingMarker)
{
    TPlayer p(Context());
    p.pattern = std::make_unique<TPatternCircle>(10);
    p.pattern->inards = RGBToColor(0, 0, 255);
    p.pos = TVector2(100, 100);
    RecordingCanvas canvas;
    p.Draw(canvas);
    ASSERT_EQ(canvas.figures.size(), 2u);
    // Radius 10 around (100, 100) spans 90 to 110. The marker below is centred on (113, 100) with
    // radius 2, so it starts one pixel beyond the rim on the heading's side.
    EXPECT_EQ(canvas.figures[0], (Figure{"ellipse", 90, 90, 110, 110, 0, RGBToColor(0, 0, 255), {}}));
    // The pen keeps the disc's outline colour; the brush is blue-grey.
    EXPECT_EQ(canvas.figures[1], (Figure{"ellipse", 111, 98, 115, 102, 0, RGBToColor(100, 100, 200), {}}));
}

TEST_F(PlayerTest, StatusRowLayout)
{
    TPlayer p(Context());
    p.name = "Ada";
    p.health = 50;
    p.weapon_id = 2;
    p.pattern = std::make_unique<TPatternCircle>(10);
    RecordingCanvas canvas(192, 382);
    const TColor bg = RGBToColor(240, 240, 180);
    DrawPlayerRow(canvas, p, 90, 90, bg, weapons.InPlay(p.weapon_id).name);
    // The texts are picked out for their own checks, but the indexes into canvas.figures further
    // down count them too, so adding or reordering a drawing step shifts those indexes.
    std::vector<Figure> texts, rects;
    for (const auto& f : canvas.figures)
        (f.kind == "text" ? texts : rects).push_back(f);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (Figure{"text", 35, 95, 35, 95, 0, bg, "Ada"}));
    EXPECT_EQ(texts[1], (Figure{"text", 5, 155, 5, 155, 0, bg, "Gravity gun"}));
    // Background, then the disc at (15, dy + 15), then the two bars.
    EXPECT_EQ(canvas.figures[0], (Figure{"rect", 0, 90, 192, 179, 0, bg, {}}));
    EXPECT_EQ(canvas.figures[1].kind, "ellipse");
    EXPECT_EQ(canvas.figures[1].x1, 5);
    EXPECT_EQ(canvas.figures[1].y1, 95);
    EXPECT_EQ(canvas.figures[4], (Figure{"rect", 5, 125, 187, 135, 0, 13158600, {}}));
    // The fill lies one pixel inside the frame, so full health would span 6 to 186. Health 50
    // takes half of those 180 pixels and ends at 96, in a colour midway between red and green.
    EXPECT_EQ(canvas.figures[5], (Figure{"rect", 6, 126, 96, 134, RGBToColor(127, 128, 0), RGBToColor(127, 128, 0), {}}));
    EXPECT_EQ(canvas.figures[6], (Figure{"rect", 5, 140, 187, 150, 0, 13158600, {}}));
}
