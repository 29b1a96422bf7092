// Computer players: they act through their seat's actions only, aim and
// fire at an opponent, keep clear of what pulls or hits them, and play the
// same game for the same seed.

#include "playing/computerplayers.h"
#include "playing/inputcollector.h"
#include "support/recordingcanvas.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <numbers>

namespace {

class ComputerPlayerTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
        Calm();
    }

    // What the computer players hold now, in the collector, as a driver
    // takes it before each frame.
    void Hold() { input.Hold(bots.Play(Game()), TInputSource::COMPUTER); }
    // A tick as the game loop runs it: the computer players first.
    void PlayTick()
    {
        Hold();
        Tick();
    }

    std::int32_t Bullets()
    {
        std::int32_t n = 0;
        for (TParticle* p : Members(Game().shots))
            n += dynamic_cast<TBullet*>(p) != nullptr;
        return n;
    }

    TComputerPlayers bots;
};

} // namespace

TEST_F(ComputerPlayerTest, ItTurnsTowardsAnOpponentAndFiresThroughItsSeatsActions)
{
    // Player 1 faces away (+x) from player 2, who sits to its left.
    Game().Player(0)->pos = TVector2(300, 250);
    Game().Player(1)->pos = TVector2(150, 250);
    for (std::int32_t i : {2, 3})
        Game().Player(i)->KillMe();
    bots.Seat(Game(), {TBotLevel::HARD, std::nullopt, std::nullopt, std::nullopt}, 7);
    bool turned_left = false;
    for (std::int32_t t = 0; t < 80 && Count(Game().shots) == 0; ++t) {
        PlayTick();
        turned_left |= input.ActionHeld(0, CONTROL_LEFT) || input.ActionHeld(0, CONTROL_RIGHT);
        EXPECT_FALSE(input.ActionHeld(1, CONTROL_FIRE));  // the other seat is a person's
    }
    EXPECT_TRUE(turned_left);
    EXPECT_GT(Count(Game().shots), 0);
    const double facing = std::remainder(Game().Player(0)->rot - std::numbers::pi, 2 * std::numbers::pi);
    EXPECT_LT(std::abs(facing), 0.3);  // towards player 2
    // Given back to a person, the seat holds nothing the computer pressed.
    bots.Seat(Game(), {}, 7);
    Hold();
    for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
        EXPECT_FALSE(input.ActionHeld(0, static_cast<TControlSlot>(a)));
}

TEST_F(ComputerPlayerTest, ItLeadsAMovingTarget)
{
    Game().Player(0)->pos = TVector2(100, 250);
    Game().Player(0)->rot = 0;
    Game().Player(1)->pos = TVector2(400, 150);
    Game().Player(1)->vel = TVector2(0, 150);  // crossing downwards
    for (std::int32_t i : {2, 3})
        Game().Player(i)->KillMe();
    bots.Seat(Game(), {TBotLevel::HARD, std::nullopt, std::nullopt, std::nullopt}, 7);
    for (std::int32_t t = 0; t < 40 && Bullets() == 0; ++t)
        PlayTick();
    ASSERT_GT(Bullets(), 0);
    // Aimed ahead of where the target was: below the line to it.
    EXPECT_GT(Game().Player(0)->rot, std::atan2(150.0 - 250.0, 300.0) + 0.1);
}

TEST_F(ComputerPlayerTest, ItMovesAwayFromAGravityWell)
{
    Game().Player(0)->pos = TVector2(260, 250);
    auto well = std::make_unique<TParticle>(Context(), 200, 250, std::make_unique<TPatternCircle>(10));
    well->health = 300;
    Game().wells->AddParticle(std::move(well));
    for (std::int32_t i : {1, 2, 3})
        Game().Player(i)->pos = TVector2(480, 60 + 120 * i);
    bots.Seat(Game(), {TBotLevel::NORMAL, std::nullopt, std::nullopt, std::nullopt}, 7);
    std::int32_t thrusting_away = 0;
    for (std::int32_t t = 0; t < 40; ++t) {
        PlayTick();
        if (input.ActionHeld(0, CONTROL_ACCELERATE) && std::cos(Game().Player(0)->rot) > 0.8)
            ++thrusting_away;
    }
    EXPECT_GT(thrusting_away, 5);
}

// Across machines a computer player's actions reach its game some ticks
// after it decided them. Counting them in, it turns to its opponent without
// swinging past and back, changes its weapon no more often than it needs
// and fires, as at one machine.
TEST_F(ComputerPlayerTest, ItCountsInWhatItHeldForTheTicksItsGameHasNotPlayed)
{
    struct TShot {
        std::int32_t bullets = 0, weapon_changes = 0, turns_back = 0, weapon = 0;
    };
    const auto shoot = [this](std::int32_t late, std::int32_t weapon) {
        StartGame();
        Calm();
        Game().Player(0)->pos = TVector2(300, 250);
        Game().Player(0)->rot = 0;  // facing away from its opponent
        Game().Player(0)->weapon_id = weapon;
        Game().Player(1)->pos = TVector2(100, 250);
        for (std::int32_t i : {2, 3})
            Game().Player(i)->KillMe();
        bots.Seat(Game(), {TBotLevel::HARD, std::nullopt, std::nullopt, std::nullopt}, 7);
        std::deque<TInputFrame> on_the_way(static_cast<std::size_t>(late), TInputFrame{});
        TShot shot;
        std::int32_t last_turn = 0;
        for (std::int32_t t = 0; t < 150 && Bullets() == 0; ++t) {
            input.Hold(bots.Play(Game(), late), TInputSource::COMPUTER);
            on_the_way.push_back(TakeInputFrame());
            const std::int32_t before = Game().Player(0)->weapon_id;
            const TPlayerInput& played = on_the_way.front().players[0];
            const std::int32_t turn = played.Held(CONTROL_RIGHT) - played.Held(CONTROL_LEFT);
            shot.turns_back += turn != 0 && last_turn != 0 && turn != last_turn;
            last_turn = turn != 0 ? turn : last_turn;
            session->Step(on_the_way.front());
            on_the_way.pop_front();
            shot.weapon_changes += Game().Player(0)->weapon_id != before;
        }
        shot.bullets = Bullets();
        shot.weapon = Game().Player(0)->weapon_id;
        return shot;
    };
    // The weapon it wants here, and the one after it to begin with, so
    // that the way round is the longest.
    const std::int32_t weapons = Game().weapons.in_play;
    ASSERT_GE(weapons, 2);
    const std::int32_t wanted = shoot(0, 0).weapon;
    for (const std::int32_t late : {0, 2, 3, 8}) {
        SCOPED_TRACE("actions played " + std::to_string(late) + " ticks late");
        const TShot shot = shoot(late, (wanted + 1) % weapons);
        EXPECT_GT(shot.bullets, 0);
        EXPECT_EQ(shot.weapon, wanted);
        EXPECT_EQ(shot.weapon_changes, weapons - 1);
        EXPECT_LE(shot.turns_back, 1);
    }
}
