// The benchmarks' flat tick is a faithful yardstick: after every tick of a
// blast world it holds the very bits the engine holds, for every position
// and velocity.

#include "app/sim/blastworld.h"
#include "core/particleworld.h"
#include "game/world.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <vector>

namespace {

struct TFlatCase {
    std::int32_t random_particles;
    std::int32_t blasts;
    std::int32_t ticks;
};

std::ostream& operator<<(std::ostream& out, const TFlatCase& c)
{
    return out << c.random_particles << " particles, " << c.blasts << " blasts, " << c.ticks << " ticks";
}

bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Where the engine's world and the flat world first differ; empty when they
// agree.
std::string FirstDifference(const TBlastWorld& engine, const TFlatWorld& flat)
{
    const DL_PARTICLE& all = engine.Game().State().world->GetParticleDelList();
    if (all.Size() != flat.Size())
        return "particle count " + std::to_string(all.Size()) + " against " + std::to_string(flat.Size());
    std::int32_t i = 0;
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p), ++i) {
        const TParticle* par = DL_PARTICLE::GetElement(p);
        const TVector2 pos = flat.Pos(i), vel = flat.Vel(i);
        if (!Same(par->pos.x, pos.x) || !Same(par->pos.y, pos.y) || !Same(par->vel.x, vel.x) ||
            !Same(par->vel.y, vel.y)) {
            std::ostringstream out;
            out.precision(17);
            out << "particle " << i << ": engine pos (" << par->pos.x << ", " << par->pos.y << ") vel ("
                << par->vel.x << ", " << par->vel.y << "), flat pos (" << pos.x << ", " << pos.y << ") vel ("
                << vel.x << ", " << vel.y << ")";
            return out.str();
        }
    }
    return {};
}

std::vector<double> Velocities(const TFlatWorld& flat)
{
    std::vector<double> out;
    for (std::int32_t i = 0; i < flat.Size(); ++i)
        out.insert(out.end(), {flat.Vel(i).x, flat.Vel(i).y});
    return out;
}

class FlatTickTest : public ::testing::TestWithParam<TFlatCase> {};

} // namespace

TEST_P(FlatTickTest, HoldsTheEnginesBitsAfterEveryTick)
{
    const TFlatCase c = GetParam();
    TBlastWorld world(0, c.blasts, 3);
    // The cases random places seldom meet. The first particle moves first,
    // so the second sits exactly where the first pushes from: a zero vector.
    const TVector2 first(100.25, 80.5), first_vel(30.0, -20.0);
    world.Add(first, first_vel, 0.3);
    world.Add(TVector2(first.x + kTickSeconds * first_vel.x, first.y + kTickSeconds * first_vel.y), TVector2(), 0.2);
    // Closer than the blasts' smallest distance.
    world.Add(TVector2(300.0, 200.0), TVector2(), 0.4);
    world.Add(TVector2(300.4, 200.3), TVector2(), 0.2);
    // Through each wall, and beyond the speed limit.
    world.Add(TVector2(0.5, 100.0), TVector2(-400.0, 0.0), 0.3);
    world.Add(TVector2(526.9, 516.9), TVector2(300.0, 300.0), 0.3);
    world.Add(TVector2(50.0, 0.2), TVector2(0.0, -100.0), 0.3);
    world.Add(TVector2(250.0, 250.0), TVector2(1200.0, -900.0), 0.3);
    world.AddRandom(c.random_particles);

    TFlatWorld flat = world.Flat();
    TFlatWorld unpushed;
    for (std::int32_t i = 0; i < flat.Size(); ++i)
        unpushed.Add(flat.Pos(i), flat.Vel(i), 0.3);
    for (std::int32_t t = 1; t <= c.ticks; ++t) {
        world.Tick();
        flat.Tick(kTickSeconds);
        unpushed.Tick(kTickSeconds);
        ASSERT_EQ(FirstDifference(world, flat), "") << "after tick " << t;
    }
    // Otherwise the blasts would have been compared doing nothing.
    if (c.blasts > 0) {
        EXPECT_NE(Velocities(flat), Velocities(unpushed));
    }
}

INSTANTIATE_TEST_SUITE_P(BlastWorlds, FlatTickTest,
                         ::testing::Values(TFlatCase{42, 0, 6}, TFlatCase{42, 1, 6}, TFlatCase{42, 3, 6}));
