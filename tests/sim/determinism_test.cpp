// One seed, one game: a simulated run ends in the same state however often
// it is played, in every build, and one short skirmish ends in a state pinned
// here, so that any change in how the game plays shows up.

#include "game/statehash.h"
#include "app/sim/simulation.h"
#include "core/sweep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TSimReport Play(const std::string& scenario, std::uint64_t seed, std::int32_t ticks, bool images = false)
{
    TSimConfig config;
    config.scenario = *ParseScenario(scenario);
    config.seed = seed;
    config.ticks = ticks;
    config.draw_images = images;
    return RunSimulation(config);
}

// The same, on threads threads with every sweep split, or with every sweep
// free to split where the split is faster.
TSimReport PlaySplit(const std::string& scenario, std::uint64_t seed, std::int32_t ticks, std::int32_t threads,
                     TSplitting splitting = TSplitting::ALWAYS)
{
    TSimConfig config;
    config.scenario = *ParseScenario(scenario);
    config.seed = seed;
    config.ticks = ticks;
    config.threads = threads;
    config.split_slots = SWEEP_LANES;
    config.splitting = splitting;
    return RunSimulation(config);
}

// A short run of a scenario, and the least that shows it plays as it says:
// bullets and debris beyond the 15 particles a world starts with, the crowd
// held at its number, blasts alive.
struct TRunCase {
    const char* scenario;
    std::int32_t ticks;
    double min_particles_mean;
    double min_blasts_mean;
};

std::ostream& operator<<(std::ostream& out, const TRunCase& c)
{
    return out << c.scenario;
}

class SameSeedTest : public ::testing::TestWithParam<TRunCase> {};

} // namespace

TEST_P(SameSeedTest, EndsInTheSameState)
{
    const TRunCase c = GetParam();
    const TSimReport first = Play(c.scenario, 5, c.ticks);
    const TSimReport second = Play(c.scenario, 5, c.ticks);
    EXPECT_EQ(HashText(first.state_hash), HashText(second.state_hash));
    EXPECT_EQ(first.particles_max, second.particles_max);
    EXPECT_EQ(first.games, second.games);
    EXPECT_GE(first.particles_mean, c.min_particles_mean);
    EXPECT_GE(first.blasts_mean, c.min_blasts_mean);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SameSeedTest,
                         ::testing::Values(TRunCase{"skirmish", 400, 20, 0.5}, TRunCase{"barrage", 400, 30, 0.5},
                                           TRunCase{"crowd 100", 200, 100, 0.9}, TRunCase{"blast 300", 150, 40, 0.01}));

TEST(SimulationTest, OtherSeedsPlayOtherGames)
{
    EXPECT_NE(Play("skirmish", 1, 200).state_hash, Play("skirmish", 2, 200).state_hash);
}

// The same in every build, with every compiler, on every processor: the game
// computes its sines and cosines itself (core/detmath.h). Pinned again
// when the game came to run by whole ticks from input frames, and when the
// hash came to cover the players and the random source.
TEST(SimulationTest, ShortSkirmishEndsInThePinnedState)
{
    EXPECT_EQ(HashText(Play("skirmish", 1, 500).state_hash), "0x508396ee04d938b8");
    // The same with every sweep split between four threads.
    const TSimReport split = PlaySplit("skirmish", 1, 500, 4);
    EXPECT_EQ(split.threads, 4);
    EXPECT_EQ(HashText(split.state_hash), "0x508396ee04d938b8");
}

TEST(SimulationTest, AnyThreadCountPlaysTheSameGame)
{
    // Blasts over a crowd, every sweep split.
    const TSimReport one = PlaySplit("crowd 300", 7, 150, 1);
    ASSERT_EQ(one.threads, 1);
    for (std::int32_t threads : {2, 4}) {
        const TSimReport many = PlaySplit("crowd 300", 7, 150, threads);
        EXPECT_EQ(many.threads, threads);
        EXPECT_EQ(HashText(many.state_hash), HashText(one.state_hash)) << threads << " threads";
        EXPECT_GT(many.sweeps_split, 0u) << threads << " threads";
        const TSimReport adaptive = PlaySplit("crowd 300", 7, 150, threads, TSplitting::ADAPTIVE);
        EXPECT_EQ(HashText(adaptive.state_hash), HashText(one.state_hash)) << threads << " threads, adaptive";
        EXPECT_GT(adaptive.sweeps_split, 0u) << threads << " threads, adaptive";
    }
}

TEST(SimulationTest, DrawingIntoImagesPlaysTheSameGame)
{
    const TSimReport images = Play("skirmish", 3, 300, true);
    const TSimReport discarded = Play("skirmish", 3, 300, false);
    EXPECT_EQ(HashText(images.state_hash), HashText(discarded.state_hash));
    EXPECT_EQ(images.frames, 100);
}

TEST(SimulationTest, SoundChangesNothingInTheGame)
{
    TSimConfig config;
    config.scenario = *ParseScenario("barrage");
    config.ticks = 300;
    const TSimReport silent = RunSimulation(config);
    config.sound = true;
    const TSimReport heard = RunSimulation(config);
    EXPECT_EQ(HashText(heard.state_hash), HashText(silent.state_hash));
}

TEST(SimulationTest, EveryTickRunsTheClockAndEndedGamesStartAgain)
{
    // A weapon that fires every tick and whose bullets fly for seconds ends
    // games within a few seconds.
    const TScratchFolder data(ShippedDataDir());
    std::ofstream("weapons.txt") << "1\nSpray\n1\n0\n600.0\n0.0\n5.0\n255\n0.0\n";
    TSimConfig config;
    config.scenario = *ParseScenario("barrage");
    config.ticks = 1000;
    config.data_dir = data.Path();
    const TSimReport r = RunSimulation(config);
    EXPECT_EQ(r.game_ms, 10000);
    EXPECT_GE(r.games, 2);
}

TEST(SimulationTest, RunsInAScratchFolderAndComesBack)
{
    const std::filesystem::path before = std::filesystem::current_path();
    Play("skirmish", 1, 10);
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_FALSE(std::filesystem::exists(before / "options.txt.bak"));
}

TEST(SimulationTest, ReadsScenarioNames)
{
    struct {
        const char* text;
        std::optional<std::string> name;
    } const cases[] = {
        {"skirmish", "skirmish"}, {"barrage", "barrage"},   {"crowd", "crowd 2000"}, {"crowd 500", "crowd 500"},
        {"crowd 0", {}},          {"crowd 12x", {}},        {"barrage 3", {}},       {"melee", {}},
        {"blast", "blast 1000"},  {"blast 40", "blast 40"}, {"blast -4", {}},
    };
    for (const auto& c : cases) {
        const auto scenario = ParseScenario(c.text);
        EXPECT_EQ(scenario ? std::optional(ScenarioName(*scenario)) : std::nullopt, c.name) << c.text;
    }
}
