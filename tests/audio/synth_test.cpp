/*
 * Checks the synthesized sounds on their own, with no mixer between. Each test asks a bank for a
 * kind of sound at some power, gets back a sound and a gain, and measures the samples with the
 * helpers for peak, energy and sign changes. A table of kinds sets limits on length and loudness;
 * further tests compare kinds with each other, explosions along the scale of power, and the shared
 * bank with a second one. The shared bank is const and outlives the single test, so the order of
 * the tests does not matter.
 */
#include "audio/synth.h"
#include "game/weapon.h"
#include "core/random.h"
#include "soundbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct TKindCase {
    TSoundKind kind;
    std::int32_t power;
    double longest;  // seconds
    const char* name;
};

// Shots and hits come thick and fast, so they are short; the rest may ring.
const TKindCase kinds[] = {
    {TSoundKind::SHOT_EXPLOSION, 0, 0.2, "shot_explosion"},
    {TSoundKind::SHOT_WELL, 0, 0.2, "shot_well"},
    {TSoundKind::SHOT_OBSTACLE, 0, 0.2, "shot_obstacle"},
    {TSoundKind::EXPLOSION, 5, 0.5, "small_explosion"},
    {TSoundKind::EXPLOSION, 1500, 2.0, "big_explosion"},
    {TSoundKind::WELL, 0, 1.0, "well"},
    {TSoundKind::OBSTACLE, 0, 0.5, "obstacle"},
    {TSoundKind::HIT, 0, 0.2, "hit"},
    {TSoundKind::DEATH, 0, 1.0, "death"},
    {TSoundKind::WINNER, 0, 1.5, "winner"},
};

class SoundKindTest : public ::testing::TestWithParam<TKindCase> {};

// The first and last samples must be next to zero because a voice starts from silence and stops
// into it: a jump there would be heard as a click.
TEST_P(SoundKindTest, IsAudibleShortAndBeginsAndEndsInSilence)
{
    const TSoundPick pick = SharedBank()->Pick(GetParam().kind, GetParam().power);
    ASSERT_NE(pick.sound, nullptr);
    const auto samples = pick.sound->Samples();
    ASSERT_GT(samples.size(), 0u);
    EXPECT_LE(static_cast<double>(samples.size()) / SOUND_RATE, GetParam().longest);
    EXPECT_LT(std::abs(samples.front()), 1e-6);
    EXPECT_LT(std::abs(samples.back()), 1e-6);
    // The limits hold for the sound as played, so the gain counts: samples peaking at 0.8 with a
    // gain of 0.5 give 0.4.
    const double peak = Peak(samples) * pick.gain;
    EXPECT_GT(peak, 0.1);
    EXPECT_LE(peak, 1.0);
    // What voice stealing reads: at least the loudest sample still to come.
    for (std::uint32_t pos = 0; pos < pick.sound->Length(); pos += 1000)
        EXPECT_GE(pick.sound->PeakFrom(pos), Peak(samples.subspan(pos))) << pos;
    // From the start no sample is past yet, so here the bound must be the peak itself, not merely
    // above it.
    EXPECT_FLOAT_EQ(pick.sound->PeakFrom(0), static_cast<float>(Peak(samples)));
}

// Explosions appear twice in the table, so the tests are named by the row's name and not by its
// kind.
INSTANTIATE_TEST_SUITE_P(Kinds, SoundKindTest, ::testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Two sounds are told apart by their shapes: over the length they share,
// their normalized correlation stays far from 1 (or -1).
TEST(SynthTest, EveryKindSoundsDifferent)
{
    const auto bank = SharedBank();
    for (std::int32_t a = 0; a < SOUND_KINDS; ++a) {
        // Starting at a + 1 takes each pair once and never compares a kind with itself, which
        // would give 1.
        for (std::int32_t b = a + 1; b < SOUND_KINDS; ++b) {
            const auto x = bank->Pick(static_cast<TSoundKind>(a), 200).sound->Samples();
            const auto y = bank->Pick(static_cast<TSoundKind>(b), 200).sound->Samples();
            const std::size_t n = std::min(x.size(), y.size());
            double xy = 0;
            for (std::size_t i = 0; i < n; ++i)
                xy += static_cast<double>(x[i]) * y[i];
            // Dividing by the energies takes loudness out, which is why the gains are left aside:
            // for y = 2x the sum is 2E and the root of E * 4E is 2E, so r is 1. An upside-down
            // copy gives -1, hence the absolute value below.
            const double r = xy / std::sqrt(Energy(x.first(n)) * Energy(y.first(n)));
            EXPECT_LT(std::abs(r), 0.5) << "kinds " << a << " and " << b;
        }
    }
}

TEST(SynthTest, ExplosionsGrowLouderWithEveryStepOfPower)
{
    const auto bank = SharedBank();
    double quieter = 0;
    for (const std::int32_t power : {5, 8, 15, 60, 100, 200, 600, 1000, 1500}) {
        const TSoundPick pick = bank->Pick(TSoundKind::EXPLOSION, power);
        // The gain must go in: where two powers share one sound, only the gain can make the
        // stronger one louder.
        const double energy = Energy(pick.sound->Samples(), pick.gain);
        EXPECT_GT(energy, quieter) << "power " << power;
        quieter = energy;
    }
}

TEST(SynthTest, EachSizeOfExplosionIsDeeperThanTheOneBelow)
{
    const auto bank = SharedBank();
    std::vector<double> crossings;
    for (std::int32_t size = 0; size < TSoundBank::EXPLOSION_SIZES; ++size) {
        // The power at the middle of each size's stretch of the scale.
        const double scale = static_cast<double>(size) / (TSoundBank::EXPLOSION_SIZES - 1);
        // Equal steps of scale multiply the power by equal factors: 0 gives the quietest power, 1
        // the loudest, and 0.5 their geometric mean.
        const auto power = static_cast<std::int32_t>(
            std::lround(QUIETEST_POWER * std::pow(static_cast<double>(LOUDEST_POWER) / QUIETEST_POWER, scale)));
        // Crossings are counted per second, so sounds of different lengths can be compared.
        crossings.push_back(Crossings(bank->Pick(TSoundKind::EXPLOSION, power).sound->Samples()));
        if (size > 0) {
            EXPECT_LT(crossings[size], crossings[size - 1]) << "size " << size;
        }
    }
    // From a gun's pop to the biggest blast, far more than an octave down.
    EXPECT_LT(crossings.back(), crossings.front() / 4);
}

TEST(SynthTest, PowersOutsideTheWeaponsRangePlayAsItsEnds)
{
    // The weapons file's range ends where the scale does.
    ASSERT_EQ(EVENT_POWER.high, LOUDEST_POWER);
    const auto bank = SharedBank();
    const struct {
        std::int32_t power, as;
    } cases[] = {{-100, QUIETEST_POWER}, {0, QUIETEST_POWER}, {1, QUIETEST_POWER}, {1501, LOUDEST_POWER},
                 {1000000, LOUDEST_POWER}};
    for (const auto& c : cases) {
        const TSoundPick got = bank->Pick(TSoundKind::EXPLOSION, c.power);
        const TSoundPick want = bank->Pick(TSoundKind::EXPLOSION, c.as);
        // The same sound object and exactly the same gain: a power out of range must act as the
        // end itself, not as something close to it.
        EXPECT_EQ(got.sound, want.sound) << c.power;
        EXPECT_EQ(got.gain, want.gain) << c.power;
    }
    // Without this, a bank that ignored the power altogether would pass the loop above.
    EXPECT_NE(bank->Pick(TSoundKind::EXPLOSION, QUIETEST_POWER).sound,
              bank->Pick(TSoundKind::EXPLOSION, LOUDEST_POWER).sound);
}

TEST(SynthTest, SameSamplesEveryTime)
{
    // A bank built anew; asking for the shared one twice would compare the same samples with
    // themselves.
    const TSoundBank again;
    const auto bank = SharedBank();
    for (std::int32_t k = 0; k < SOUND_KINDS; ++k) {
        for (const std::int32_t power : {5, 1500}) {
            const auto a = bank->Pick(static_cast<TSoundKind>(k), power).sound->Samples();
            const auto b = again.Pick(static_cast<TSoundKind>(k), power).sound->Samples();
            // Given both ends, std::equal also fails when the lengths differ. Samples must match
            // exactly, with no tolerance.
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "kind " << k;
        }
    }
}

} // namespace
