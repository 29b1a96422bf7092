// What the game lets be heard: each thing that happens is posted once, with
// where it happened, and posting changes nothing in the game.

#include "audio/sound.h"
#include "game/bulletinfo.h"
#include "game/worldevents.h"
#include "playing/inputcollector.h"
#include "playing/keyboard.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordingSink : public TSoundSink {
public:
    void Post(const TSoundEvent& event) override { events.push_back(event); }
    void Cut(std::uint64_t key) override { cut.push_back(key); }
    std::vector<TSoundEvent> events;
    std::vector<std::uint64_t> cut;
};

class SoundEventsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
        Calm();
        host.sounds = &sink;
    }

    std::vector<TSoundKind> Kinds() const
    {
        std::vector<TSoundKind> kinds;
        for (const TSoundEvent& e : sink.events)
            kinds.push_back(e.kind);
        return kinds;
    }

    RecordingSink sink;
};

using K = TSoundKind;

} // namespace

TEST_F(SoundEventsTest, EachWeaponsShotSoundsLikeWhatItLeaves)
{
    const auto press_fire = [this] {
        KeyDown(Key(1, CONTROL_FIRE));
        KeyUp(Key(1, CONTROL_FIRE));
        Tick();
    };
    double x = 0.0;  // where the last shot is fired: before that tick's step
    for (std::int32_t weapon = 0; weapon < 4; ++weapon) {
        Game().Player(1)->weapon_id = weapon;
        Game().Player(1)->reload = 0;
        x = Game().Player(1)->pos.x;
        press_fire();
    }
    press_fire();  // reloading: no shot, no sound
    EXPECT_EQ(Kinds(), (std::vector<K>{K::SHOT_EXPLOSION, K::SHOT_EXPLOSION, K::SHOT_WELL, K::SHOT_OBSTACLE}));
    EXPECT_EQ(sink.events[3].x, x);
}

TEST_F(SoundEventsTest, BulletEventsSoundWhereTheyHappen)
{
    for (const auto& [fn, power] : {std::pair{1, 30}, std::pair{2, 0}, std::pair{3, 40}}) {
        auto e = std::make_unique<TBulletInfo>(fn, power);
        e->x = 100 * fn;
        e->y = 200;
        Game().bullet_events.Push(std::move(e));
    }
    Tick();
    // Newest first, as the events are carried out.
    ASSERT_EQ(Kinds(), (std::vector<K>{K::OBSTACLE, K::WELL, K::EXPLOSION}));
    EXPECT_EQ(sink.events[0].x, 300);
    EXPECT_EQ(sink.events[2].x, 100);
    EXPECT_EQ(sink.events[2].power, 30);
}

TEST_F(SoundEventsTest, HitsDeathsThePeriodicObstacleAndTheWinnerAreHeard)
{
    // A bullet of player 1 lands on player 2.
    auto bullet = std::make_unique<TBullet>(Context(), &Game().bullet_events, Game().Player(1)->pos,
                                            std::make_unique<TBulletInfo>(1, 5));
    bullet->Discard();
    Game().shots->AddParticle(std::move(bullet));
    Tick();
    ASSERT_EQ(Kinds(), (std::vector<K>{K::HIT}));
    EXPECT_EQ(sink.events[0].x, Game().Player(1)->pos.x);

    sink.events.clear();
    Game().spawned_at = Context().clock - 10000;
    Tick();
    EXPECT_EQ(Kinds(), (std::vector<K>{K::OBSTACLE}));

    sink.events.clear();
    Game().Player(0)->health = 1;
    auto last = std::make_unique<TBullet>(Context(), &Game().bullet_events, Game().Player(0)->pos,
                                          std::make_unique<TBulletInfo>(1, 5));
    last->Discard();
    Game().shots->AddParticle(std::move(last));
    Game().Player(2)->KillMe();
    Game().Player(3)->KillMe();
    Tick();  // player 1 dies of the hit: only player 2 is left
    Tick();
    EXPECT_EQ(Kinds(), (std::vector<K>{K::DEATH, K::WINNER}));
}
