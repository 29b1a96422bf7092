// The all-partners sweep of the gravity rule gives the very bits that the
// rule gives partner by partner, on one thread or split between several.

#include "core/kinematics.h"
#include "core/random.h"
#include "core/particleworld.h"
#include "core/gravitysweep.h"
#include "core/particlechange.h"
#include "core/sweepshares.h"
#include "core/worldcontext.h"
#include "core/particleselector.h"
#include "support/gamestate.h"
#include "support/threadsetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The same partners, offered one by one only.
class OneByOne : public TSelectorStaticBoolFn {
public:
    // Takes the same arguments as the plain selector in RunWorld, so both choose the same partners
    // in the same order.
    OneByOne() : TSelectorStaticBoolFn(std::make_unique<TBoolTrue>(), nullptr) {}
    // Without a mask the gravity rule cannot sweep over the slots and has to take the partners one
    // at a time, which gives the reference result.
    const TSlotMask* SlotMask() const override { return nullptr; }
};

struct Snapshot {
    std::vector<TVector2> pos, vel;
    bool operator==(const Snapshot& o) const
    {
        auto bits = [](const std::vector<TVector2>& v) {
            return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(TVector2));
        };
        return bits(pos) == bits(o.pos) && bits(vel) == bits(o.vel);
    }
};

struct Gravity {
    double power, min_dist;
    std::optional<TVector2> centre;
    bool positive;
};

// A crowded world with coincident, touching and far particles, a moving
// system under the given gravity rules, run for a few ticks.
Snapshot RunWorld(TGameState& game, bool sweep, const std::vector<Gravity>& rules, int particles = 300)
{
    game.context.clock = 42;
    game.context.Reseed(77);
    game.world = std::make_unique<TParticleWorld>(game.context);
    TGroup* g = game.world->AddGroup(std::make_unique<TGroup>(game.world.get()));
    game.world->AddRule(std::make_unique<TRule>(nullptr, nullptr, std::make_unique<TChangeMove>()));
    for (const Gravity& r : rules) {
        std::unique_ptr<TSelector> sel;
        if (sweep)
            sel = std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr);
        else
            sel = std::make_unique<OneByOne>();
        game.world->AddRule(std::make_unique<TRule>(
            nullptr, std::move(sel), std::make_unique<TChangeGravity>(r.power, r.min_dist, r.centre, r.positive)));
    }
    for (int i = 0; i < particles; ++i) {
        const double x = game.context.random.Random(60) * 0.5;
        auto p = std::make_unique<TParticle>(game.context, x, game.context.random.Random(40),
                                             std::make_unique<TPatternCircle>(2));
        if (i % 7 == 0)
            p->pos = TVector2(10, 10);  // several on one point
        p->vel = TVector2(game.context.random.Random(21) - 10, -0.0);
        p->weight = (game.context.random.Random(5) + 1) * 0.3;
        if (i % 11 == 0)
            p->KillMe();  // dead ones are no partners
        g->AddParticle(std::move(p));
    }
    Snapshot out;
    for (int t = 0; t < 4; ++t) {
        game.context.clock += 10;
        game.world->Update(false);
        game.world->Cleanup();
    }
    const DL_PARTICLE& all = game.world->GetParticleDelList();
    for (auto* n = all.First(); n; DL_PARTICLE::Next(n)) {
        out.pos.push_back(DL_PARTICLE::GetElement(n)->pos);
        out.vel.push_back(DL_PARTICLE::GetElement(n)->vel);
    }
    game.world.reset();
    return out;
}

using SweepTest = GameStateTest;

} // namespace

TEST_F(SweepTest, SweepGivesTheSameBitsAsPartnerByPartner)
{
    const std::vector<std::vector<Gravity>> cases = {
        {{5000.0, 1.0, std::nullopt, false}},                                  // an ending bullet's blast
        {{20000.0, 100.0, std::nullopt, true}},                                // a gravity well
        {{300.0, 1.0, TVector2(10, 10), true}, {70.0, 0.5, std::nullopt, false}},  // a fixed centre, two rules
        // Overlapping blasts share one sweep; each partner meets them in order.
        {{5000.0, 1.0, std::nullopt, false}, {30000.0, 1.0, std::nullopt, false}, {90.0, 1.0, std::nullopt, true}},
        // Sharing stops at a rule with another smallest distance.
        {{5000.0, 1.0, std::nullopt, false}, {700.0, 2.0, std::nullopt, false}, {5000.0, 2.0, std::nullopt, false}},
    };
    for (const auto& rules : cases) {
        const Snapshot one_by_one = RunWorld(Game(), false, rules);
        const Snapshot swept = RunWorld(Game(), true, rules);
        ASSERT_FALSE(one_by_one.pos.empty());
        EXPECT_TRUE(swept == one_by_one);
    }
}

TEST_F(SweepTest, SplitSweepsGiveTheBitsOfOneThread)
{
    // Overlapping blasts and a well over a world that spans two chunks of
    // the store, every sweep split.
    const std::vector<Gravity> rules = {
        {5000.0, 1.0, std::nullopt, false}, {30000.0, 1.0, std::nullopt, false}, {300.0, 1.0, TVector2(10, 10), true}};
    Snapshot one_thread;
    {
        const TThreadSetting one(Context(), 1, SWEEP_LANES);
        one_thread = RunWorld(Game(), true, rules, 1500);
    }
    ASSERT_GT(one_thread.pos.size(), static_cast<std::size_t>(TKinematics::CHUNK));
    for (std::int32_t threads : {2, 3, 4}) {
        const TThreadSetting many(Context(), threads, SWEEP_LANES);
        ASSERT_NE(many.Pool(), nullptr);
        EXPECT_TRUE(RunWorld(Game(), true, rules, 1500) == one_thread) << threads << " threads";
        EXPECT_GT(many.Pool()->JobsShared(), 0u) << threads << " threads";
    }
    // Split only where the game's own clock finds the split faster: each
    // size splits some sweeps as it learns, whatever it chooses after.
    const TThreadSetting adaptive(Context(), 4, SWEEP_LANES, TSplitting::ADAPTIVE);
    EXPECT_TRUE(RunWorld(Game(), true, rules, 1500) == one_thread) << "adaptive";
    EXPECT_GT(adaptive.Pool()->JobsShared(), 0u) << "adaptive";
}

TEST(SweepShares, SharesCoverEverySlotOnceInWholeVectors)
{
    for (std::int32_t slots : {0, SWEEP_LANES, 3 * SWEEP_LANES, 1024, 2032}) {
        const std::int32_t vectors = slots / SWEEP_LANES;
        for (std::int32_t n : {1, 2, 3, 4}) {
            // The huge leads of 1000 and -1000 push the caller's share to its limits, where it
            // must become everything or nothing instead of running out of range.
            for (std::int32_t lead : {0, 2, -1, 1000, -1000}) {
                std::int32_t next = 0;
                for (std::int32_t i = 0; i < n; ++i) {
                    const TSlotRange r = SlotShare(slots, i, n, lead);
                    // Each share starts where the one before ended, and the last must end at the
                    // slot count. Together this rules out gaps and overlaps, also for 0 slots,
                    // where each share is empty.
                    ASSERT_EQ(r.first, next) << slots << " slots, share " << i << " of " << n << ", lead " << lead;
                    EXPECT_EQ(r.end % SWEEP_LANES, 0);
                    const std::int32_t size = (r.end - r.first) / SWEEP_LANES;
                    // Share 0 belongs to the calling thread. With 3 vectors, 2 shares and lead 0
                    // it gets 3 / 2 = 1 and leaves 2; with lead 2 it is clamped to all 3 and
                    // leaves none. A single share ignores the lead.
                    if (i == 0) {
                        // The caller's: an even share and the lead, within bounds.
                        EXPECT_EQ(size, n == 1 ? vectors : std::clamp(vectors / n + lead, 0, vectors));
                    } else {
                        // The others as even as whole vectors allow.
                        const std::int32_t rest = vectors - SlotShare(slots, 0, n, lead).end / SWEEP_LANES;
                        // This bound is rest / (n - 1) rounded up, the next one is rounded down.
                        // With 5 vectors left for 3 shares each gets at most 2 and at least 1.
                        EXPECT_LE(size, (rest + n - 2) / (n - 1));
                        EXPECT_GE(size, rest / (n - 1));
                    }
                    next = r.end;
                }
                EXPECT_EQ(next, slots) << slots << " slots in " << n << " shares, lead " << lead;
            }
        }
    }
}

TEST_F(SweepTest, EveryVectorUnitGivesTheSameBits)
{
    std::vector<TVector2> pos(203), vel(203);
    std::vector<std::uint8_t> mask(203);
    TRandomStream random(5);
    for (std::size_t i = 0; i < pos.size(); ++i) {
        const double x = random.Random(100) * 0.25;
        pos[i] = TVector2(x, random.Random(100) * 0.25);
        vel[i] = TVector2(random.Random(9) - 4, i % 5 == 0 ? -0.0 : 0.5);
        mask[i] = random.Random(4) != 0;
    }
    const TGravityPass g{12.5, 12.5, 0.7, 5000.0, 1.0, 0.01, -1.0};
    std::vector<TVectorUnit> units = {TVectorUnit::BASELINE};
    if (BestVectorUnit() != TVectorUnit::BASELINE)
        units.push_back(TVectorUnit::AVX2);
    if (BestVectorUnit() == TVectorUnit::AVX512)
        units.push_back(TVectorUnit::AVX512);
    std::vector<std::vector<TVector2>> results;
    const auto count = static_cast<std::int32_t>(pos.size());
    for (TVectorUnit unit : units) {
        std::vector<TVector2> v = vel;
        std::vector<double> gx(pos.size()), gy(pos.size());
        GravityGeometryChunk(pos.data(), count, g, gx.data(), gy.data(), unit);
        GravityAddChunk(gx.data(), gy.data(), v.data(), mask.data(), count, 17, g, unit);
        results.push_back(v);
    }
    for (std::size_t u = 1; u < results.size(); ++u)
        EXPECT_EQ(std::memcmp(results[u].data(), results[0].data(), results[0].size() * sizeof(TVector2)), 0);
    // The skipped slot and the slots outside the mask keep their velocity.
    EXPECT_EQ(std::memcmp(&results[0][17], &vel[17], sizeof(TVector2)), 0);
    for (std::size_t i = 0; i < pos.size(); ++i) {
        if (!mask[i]) {
            EXPECT_EQ(std::memcmp(&results[0][i], &vel[i], sizeof(TVector2)), 0) << i;
        }
    }
}

// A game nobody configures sweeps on its own thread, splits only large
// sweeps and only where the split is faster, and keeps the vector unit
// found as its context was made, which ZOZO_VECTOR_UNIT may force down to
// the baseline.
TEST(SweepSettings, AContextSweepsAloneOnTheUnitFoundAsItWasMade)
{
    const char* given = std::getenv("ZOZO_VECTOR_UNIT");
    const std::optional<std::string> before = given ? std::optional<std::string>(given) : std::nullopt;
    unsetenv("ZOZO_VECTOR_UNIT");
    const TWorldContext plain;
    EXPECT_EQ(plain.sweeps.pool, nullptr);
    EXPECT_EQ(plain.sweeps.split_slots, SWEEP_SPLIT_SLOTS);
    EXPECT_EQ(plain.sweeps.splitting, TSplitting::ADAPTIVE);
    EXPECT_EQ(plain.sweeps.unit, BestVectorUnit());
    const TVectorUnit widest = plain.sweeps.unit;

    setenv("ZOZO_VECTOR_UNIT", "baseline", 1);
    const TWorldContext forced;
    EXPECT_EQ(forced.sweeps.unit, TVectorUnit::BASELINE);
    EXPECT_EQ(plain.sweeps.unit, widest);
    // A name of no unit leaves the widest.
    setenv("ZOZO_VECTOR_UNIT", "avx1024", 1);
    EXPECT_EQ(TWorldContext().sweeps.unit, widest);

    if (before)
        setenv("ZOZO_VECTOR_UNIT", before->c_str(), 1);
    else
        unsetenv("ZOZO_VECTOR_UNIT");
}

TEST(Kinematics, SlotsAreReusedLowestFirstAndStartAtRest)
{
    TKinematics k;
    const std::int32_t a = k.Acquire();
    const std::int32_t b = k.Acquire();
    const std::int32_t c = k.Acquire();
    k.Pos(b) = TVector2(3, 4);
    k.Vel(b) = TVector2(5, 6);
    k.Release(c);
    k.Release(b);
    EXPECT_EQ(k.Acquire(), b);
    EXPECT_TRUE(k.Pos(b).Same(TVector2(0, 0)));
    EXPECT_TRUE(k.Vel(b).Same(TVector2(0, 0)));
    EXPECT_EQ(k.Acquire(), c);
    EXPECT_LT(c, k.SlotLimit());
    for (std::int32_t s : {a, b, c})
        k.Release(s);
}

TEST(Kinematics, AParticlesPositionAndVelocityLiveInItsSlot)
{
    TWorldContext world;
    TParticle p(world, 7, 8, std::make_unique<TPatternCircle>(1));
    p.vel = TVector2(1, 2);
    EXPECT_EQ(&world.kinematics.Pos(p.Slot()), &p.pos);
    EXPECT_TRUE(world.kinematics.Vel(p.Slot()).Same(TVector2(1, 2)));
}
