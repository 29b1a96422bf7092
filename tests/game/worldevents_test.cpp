/*
 * Puts bullet events into a running game and checks what carrying them out does to the world. Kind
 * 1 bursts sparks into the shots, kind 2 makes a static well, kind 3 an obstacle, and an unknown
 * kind leaves just its log line. Most tests go through Post and CarryOutBulletEvents and then look
 * at the groups; the colour tests call Explosion directly and update the world once, so that the
 * sparks' own rule has coloured them.
 */
#include "game/worldevents.h"
#include "playing/tickevents.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

namespace {

class WorldEventsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The counts below build on this start: no shots, no wells and eleven obstacles.
        StartGame();
    }

    void Post(std::int32_t fn, std::int32_t power, std::int32_t x, std::int32_t y)
    {
        auto e = std::make_unique<TBulletInfo>(fn, power);
        e->x = x;
        e->y = y;
        // The queue takes over the event, so the place has to be filled in before this.
        Game().bullet_events.Push(std::move(e));
    }

    // Carries out the waiting events as a tick does; the log gets the
    // line of each bullet's end, as the game loop writes it.
    void CarryOutBulletEvents()
    {
        // Without this, events left from an earlier round would be logged a second time.
        Game().ClearEvents();
        BulletInfoUpdate(Game());
        for (const TGameEvent& e : Game().events)
            if (e.kind == TGameEventKind::BULLET_ENDED)
                host.LogLine(LogLineOf(e));
    }

    // The particles added to a group since it held `before` of them.
    static std::vector<TParticle*> Added(const TGroup* g, std::size_t before)
    {
        // Holds only if new members go to the end and none of the first `before` has left the
        // group since.
        auto all = Members(g);
        return std::vector<TParticle*>(all.begin() + before, all.end());
    }
};

} // namespace

TEST_F(WorldEventsTest, ExplosionEventBurstsPowerParticlesFromItsPoint)
{
    Post(1, 5, 120, 45);
    CarryOutBulletEvents();
    EXPECT_EQ(host.log, (std::vector<std::string>{"Explosion [120, 45]"}));
    const auto sparks = Added(Game().shots, 0);
    ASSERT_EQ(sparks.size(), 5u);
    for (TParticle* p : sparks) {
        EXPECT_TRUE(p->pos.Same(TVector2(120, 45)));
        const auto r = static_cast<TPatternCircle&>(*p->pattern).r;
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 8);
        EXPECT_DOUBLE_EQ(p->weight, r / 10.0);
        // Zero is allowed, so a spark may be born dead; the colour tests below have to skip those.
        EXPECT_GE(p->health, 0);
        EXPECT_LE(p->health, 69);
        // The length is computed from the two components and may round to just below 25, hence the
        // small allowance.
        EXPECT_GE(p->vel.Size(), 25.0 - 1e-9);
        EXPECT_LT(p->vel.Size(), 75.0);
        EXPECT_EQ(p->col_index, 0);
        EXPECT_EQ(p->pattern->border, -1);
        EXPECT_EQ(p->Rules().Size(), 1);
    }
}

TEST_F(WorldEventsTest, ExplosionColourStartsAsFireOfItsPower)
{
    // Explosion gets twenty times the event's power. For 13 and 30 that is 260 and 600, past 255,
    // so red is full; for 12 and 5 it is 240 and 100, the least red allowed.
    struct Case {
        std::int32_t event_power;
        std::int32_t red_min, red_max;
    } cases[] = {{13, 255, 255}, {30, 255, 255}, {12, 240, 254}, {5, 100, 254}};
    for (const auto& c : cases) {
        // Counted afresh for each case, as sparks of the case before may still be in the group.
        const std::size_t before = Members(Game().shots).size();
        Explosion(Game().shots, 200, 200, 40, c.event_power * 20);
        Context().clock += 10;
        Game().world->Update(false);  // each spark's own rule colours it at its starting health
        for (TParticle* p : Added(Game().shots, before)) {
            const TColor col = p->pattern->inards;
            const std::int32_t red = Red(col);
            if (p->health <= 0 || red == 0)
                continue;  // born dead, or dead before its first turn
            EXPECT_GE(red, c.red_min) << c.event_power;
            EXPECT_LE(red, c.red_max) << c.event_power;
        }
        Game().world->Cleanup();
    }
}

TEST_F(WorldEventsTest, ExplosionAtPower255IsFullRed)
{
    const std::size_t before = Members(Game().shots).size();
    Explosion(Game().shots, 50, 50, 20, 255);
    Context().clock += 10;
    Game().world->Update(false);
    for (TParticle* p : Added(Game().shots, before)) {
        if (p->health > 0 && Red(p->pattern->inards) != 0) {
            // The fractions are cut off, not rounded: 6 * 255 / 8 = 191.25 gives 191 and 255 / 8 =
            // 31.875 gives 31.
            EXPECT_EQ(p->pattern->inards, RGBToColor(255, 191, 31));  // (R, 6R/8, R/8)
        }
    }
}

TEST_F(WorldEventsTest, BlackHoleEventMakesAStaticWellWhateverItsPower)
{
    Post(2, 77, 300, 310);
    CarryOutBulletEvents();
    const auto wells = Members(Game().wells);
    ASSERT_EQ(wells.size(), 1u);
    TParticle* w = wells[0];
    EXPECT_TRUE(w->pos.Same(TVector2(300, 310)));
    EXPECT_EQ(static_cast<TPatternCircle&>(*w->pattern).r, 10);
    EXPECT_EQ(w->pattern->inards, 0);
    EXPECT_EQ(w->pattern->border, -1);
    EXPECT_EQ(w->weight, 1000.0);
    EXPECT_EQ(w->health, 300);
    EXPECT_EQ(w->col_index, 0);
    EXPECT_TRUE(w->flags.Has(TParticleFlags::STATIC));
}

TEST_F(WorldEventsTest, ObstacleEventSpawnsAnObstacleThere)
{
    Post(3, 40, 17, 19);
    CarryOutBulletEvents();
    // Eleven from the start and this one.
    ASSERT_EQ(Count(Game().obstacles), 12);
    EXPECT_TRUE(Members(Game().obstacles).back()->pos.Same(TVector2(17, 19)));
}

TEST_F(WorldEventsTest, EventsAreCarriedOutNewestFirstAndUnknownKindsOnlyLogged)
{
    Post(9, 1, 1, 1);
    // A power of 0 does not keep an obstacle or a well from being made; only an explosion needs
    // power.
    Post(3, 0, 2, 2);
    Post(2, 0, 3, 3);
    CarryOutBulletEvents();
    // The line says "Explosion" whatever the kind, so the places are what shows the order.
    EXPECT_EQ(host.log, (std::vector<std::string>{"Explosion [3, 3]", "Explosion [2, 2]", "Explosion [1, 1]"}));
    EXPECT_TRUE(Game().bullet_events.Empty());
    EXPECT_EQ(Count(Game().wells), 1);
    EXPECT_EQ(Count(Game().obstacles), 12);
    EXPECT_EQ(Count(Game().shots), 0);
}

TEST_F(WorldEventsTest, NothingHappensWhileNoGameRuns)
{
    Post(1, 5, 10, 10);
    Game().over = true;
    CarryOutBulletEvents();
    EXPECT_TRUE(host.log.empty());
    // The event has to stay in the queue, neither carried out nor dropped.
    EXPECT_EQ(Game().bullet_events.Size(), 1);
    Game().over = false;
}

TEST_F(WorldEventsTest, ExplosionWithoutPowerMakesNothing)
{
    Post(1, 0, 10, 10);
    Post(1, -3, 10, 10);
    CarryOutBulletEvents();
    // Both events are used up and logged; what is left out is the burst, for a negative power as
    // for zero.
    EXPECT_EQ(host.log.size(), 2u);
    EXPECT_EQ(Count(Game().shots), 0);
}
