#include "audio/mixer.h"
#include "game/world.h"
#include "app/sim/allocationcounter.h"
#include "soundbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <numbers>
#include <thread>
#include <vector>

namespace {

constexpr std::int32_t BLOCK = 480;  // 10 ms
constexpr double CENTRE = ARENA_WIDTH / 2.0;

// frames stereo frames, rendered block by block.
std::vector<float> Render(TMixer& mixer, std::int32_t frames, std::int32_t block = BLOCK)
{
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    for (std::int32_t done = 0; done < frames; done += block)
        mixer.Render(out.data() + 2 * static_cast<std::size_t>(done), std::min(block, frames - done));
    return out;
}

std::int32_t Frames(double seconds)
{
    return static_cast<std::int32_t>(std::lround(seconds * SOUND_RATE));
}

// The first frame louder than -60 dB, or -1.
std::int64_t FirstSound(const std::vector<float>& stereo)
{
    const auto it = std::find_if(stereo.begin(), stereo.end(), [](float s) { return std::abs(s) > 1e-3f; });
    return it == stereo.end() ? -1 : (it - stereo.begin()) / 2;
}

bool Silent(const std::vector<float>& stereo)
{
    return std::all_of(stereo.begin(), stereo.end(), [](float s) { return s == 0; });
}

TSoundEvent Event(TSoundKind kind, double x = CENTRE, std::int32_t power = 0)
{
    TSoundEvent e;
    e.kind = kind;
    e.x = x;
    e.power = power;
    return e;
}

TMixer& Fresh(std::unique_ptr<TMixer>& holder)
{
    holder = std::make_unique<TMixer>(SharedBank());
    return *holder;
}

class MixerKindTest : public ::testing::TestWithParam<TSoundKind> {};

TEST_P(MixerKindTest, SoundsWithin30msOfBeingPostedAndNotBefore)
{
    TMixer mixer(SharedBank());
    EXPECT_TRUE(Silent(Render(mixer, 3 * BLOCK)));
    mixer.Post(Event(GetParam(), CENTRE, 1500));
    const std::int64_t first = FirstSound(Render(mixer, Frames(0.030)));
    EXPECT_GE(first, 0);
    EXPECT_LT(first, Frames(0.030));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MixerKindTest,
                         ::testing::Values(TSoundKind::SHOT_EXPLOSION, TSoundKind::SHOT_WELL,
                                           TSoundKind::SHOT_OBSTACLE, TSoundKind::EXPLOSION, TSoundKind::WELL,
                                           TSoundKind::OBSTACLE, TSoundKind::HIT, TSoundKind::DEATH,
                                           TSoundKind::WINNER));

// At full volume, with the limiter idle, a voice is its sound times its
// pan's gains, sample for sample.
TEST(MixerTest, PlaysTheSoundItself)
{
    TMixer mixer(SharedBank());
    mixer.Post(Event(TSoundKind::HIT));
    const TSoundPick pick = SharedBank()->Pick(TSoundKind::HIT);
    const auto samples = pick.sound->Samples();
    const std::vector<float> out = Render(mixer, static_cast<std::int32_t>(samples.size()) + BLOCK);
    const double centre = std::sqrt(0.5);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_NEAR(out[2 * i], samples[i] * pick.gain * centre, 1e-6) << i;
        ASSERT_NEAR(out[2 * i + 1], samples[i] * pick.gain * centre, 1e-6) << i;
    }
    EXPECT_TRUE(Silent({out.begin() + 2 * static_cast<std::ptrdiff_t>(samples.size()), out.end()}));
    EXPECT_EQ(mixer.Playing(), 0);
}

struct TPanCase {
    double x;
    double pan;  // 0 left, 1 right
};

class PanTest : public ::testing::TestWithParam<TPanCase> {};

// Equal power: left and right follow the cosine and sine of the pan, so the
// sum of their energies stays the same wherever the sound is.
TEST_P(PanTest, FollowsXWithEqualPower)
{
    const auto energies = [](double x) {
        TMixer mixer(SharedBank());
        mixer.Post(Event(TSoundKind::HIT, x));
        const std::vector<float> out = Render(mixer, Frames(0.2));
        return std::pair{Energy(Channel(out, 0)), Energy(Channel(out, 1))};
    };
    const auto [left, right] = energies(GetParam().x);
    const auto [centre_left, centre_right] = energies(CENTRE);
    const double angle = 0.5 * std::numbers::pi * GetParam().pan;
    const double total = left + right;
    EXPECT_NEAR(total, centre_left + centre_right, 1e-4 * total);
    EXPECT_NEAR(std::sqrt(left / total), std::cos(angle), 1e-4);
    EXPECT_NEAR(std::sqrt(right / total), std::sin(angle), 1e-4);
    if (GetParam().pan < 0.5) {
        EXPECT_GT(left, right);
    } else if (GetParam().pan > 0.5) {
        EXPECT_GT(right, left);
    } else {
        EXPECT_NEAR(left, right, 1e-6 * total);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, PanTest,
                         ::testing::Values(TPanCase{0, 0}, TPanCase{ARENA_WIDTH / 4.0, 0.25},
                                           TPanCase{CENTRE, 0.5}, TPanCase{ARENA_WIDTH * 0.9, 0.9},
                                           TPanCase{ARENA_WIDTH, 1}, TPanCase{-40, 0}, TPanCase{900, 1},
                                           TPanCase{std::numeric_limits<double>::quiet_NaN(), 0.5}));

TEST(MixerTest, VolumeAndMuteKeepTheirRange)
{
    TMixer mixer(SharedBank());
    EXPECT_EQ(mixer.Volume(), 100);
    EXPECT_FALSE(mixer.Muted());
    const struct {
        std::int32_t set, got;
    } cases[] = {{55, 55}, {0, 0}, {100, 100}, {-5, 0}, {250, 100}};
    for (const auto& c : cases) {
        mixer.SetVolume(c.set);
        EXPECT_EQ(mixer.Volume(), c.got) << c.set;
    }
    mixer.SetMuted(true);
    EXPECT_TRUE(mixer.Muted());
    mixer.SetMuted(false);
    EXPECT_FALSE(mixer.Muted());
}

// Silenced from the start, nothing at all comes out, yet the voices play on,
// so that turning the sound up again resumes them at once.
TEST(MixerTest, VolumeZeroOrMuteIsSilence)
{
    const struct {
        std::int32_t volume;
        bool muted;
    } cases[] = {{0, false}, {100, true}, {0, true}};
    for (const auto& c : cases) {
        TMixer mixer(SharedBank());
        mixer.SetVolume(c.volume);
        mixer.SetMuted(c.muted);
        mixer.Post(Event(TSoundKind::EXPLOSION, 100, 1500));
        mixer.Post(Event(TSoundKind::WINNER));
        EXPECT_TRUE(Silent(Render(mixer, Frames(0.3)))) << c.volume << " " << c.muted;
        EXPECT_EQ(mixer.Playing(), 2);
        mixer.SetVolume(100);
        mixer.SetMuted(false);
        const std::int64_t first = FirstSound(Render(mixer, BLOCK));
        EXPECT_GE(first, 0);
        EXPECT_LT(first, BLOCK / 4);
    }
}

TEST(MixerTest, QuieterVolumeIsQuieter)
{
    double louder = std::numeric_limits<double>::infinity();
    for (const std::int32_t volume : {100, 75, 50, 25, 1}) {
        TMixer mixer(SharedBank());
        mixer.SetVolume(volume);
        mixer.Post(Event(TSoundKind::DEATH));
        const std::vector<float> out = Render(mixer, Frames(1));
        const double energy = Energy(out);
        EXPECT_LT(energy, louder) << volume;
        EXPECT_GT(energy, 0) << volume;
        louder = energy;
    }
}

// A change of volume glides down over 10 ms, never jumping; the samples
// then stay at exactly zero.
TEST(MixerTest, TurningTheVolumeDownGlides)
{
    TMixer turned(SharedBank()), kept(SharedBank());
    for (TMixer* m : {&turned, &kept}) {
        m->Post(Event(TSoundKind::WELL));
        Render(*m, Frames(0.1));
    }
    turned.SetVolume(0);
    const std::vector<float> a = Render(turned, 4 * BLOCK);
    const std::vector<float> b = Render(kept, 4 * BLOCK);
    double ratio = 1;
    std::size_t last = 0;
    for (std::size_t i = 0; i < a.size() / 2; ++i) {
        if (std::abs(b[2 * i]) < 1e-3f)
            continue;
        const double r = a[2 * i] / b[2 * i];
        EXPECT_LE(r, ratio + 1e-6) << i;
        // No faster than a glide over 5 ms.
        EXPECT_GE(r, ratio - static_cast<double>(i + 1 - last) / (0.005 * SOUND_RATE)) << i;
        ratio = r;
        last = i + 1;
    }
    EXPECT_TRUE(Silent({a.begin() + 2 * BLOCK + 2, a.end()}));
}

// 200 of the biggest explosions at once: the output never passes full
// scale, is not crushed to nothing, and at most 32 sound.
TEST(MixerTest, TwoHundredExplosionsStayWithinFullScale)
{
    TMixer mixer(SharedBank());
    for (std::int32_t i = 0; i < 200; ++i)
        mixer.Post(Event(TSoundKind::EXPLOSION, i % 7 * ARENA_WIDTH / 6.0, 1500));
    const std::vector<float> out = Render(mixer, BLOCK);
    EXPECT_EQ(mixer.Playing(), TMixer::VOICES);
    EXPECT_EQ(mixer.Started(), 200u);
    EXPECT_EQ(mixer.Dropped(), 0u);
    std::vector<float> rest = Render(mixer, Frames(2));
    rest.insert(rest.begin(), out.begin(), out.end());
    EXPECT_LE(Peak(rest), 1.0);
    EXPECT_GT(Peak(rest), 0.9);
    EXPECT_GT(std::sqrt(Energy(std::span(rest).first(2 * Frames(0.3))) / (2 * Frames(0.3))), 0.1);
}

// Buffers of any size give the same samples: nothing (limiter, glide,
// voices) starts over at a buffer's edge.
TEST(MixerTest, BufferSizeChangesNothing)
{
    std::vector<std::vector<float>> outs;
    for (const std::int32_t block : {512, 480, 37, 1}) {
        TMixer mixer(SharedBank());
        for (std::int32_t i = 0; i < 60; ++i)
            mixer.Post(Event(i % 2 ? TSoundKind::EXPLOSION : TSoundKind::DEATH, i * 8.0, 100 * i));
        std::vector<float> out = Render(mixer, Frames(0.25), block);
        mixer.SetVolume(30);
        const std::vector<float> after = Render(mixer, Frames(0.1), block);
        out.insert(out.end(), after.begin(), after.end());
        outs.push_back(std::move(out));
    }
    for (std::size_t i = 1; i < outs.size(); ++i)
        EXPECT_TRUE(outs[i] == outs[0]) << i;
}

// The limiter's gain shows on a tone alone on the left while explosions
// crowd the right: it falls at once and climbs back slowly.
TEST(MixerTest, LimiterFallsAtOnceAndRecoversSlowly)
{
    TMixer crowded(SharedBank()), alone(SharedBank());
    crowded.Post(Event(TSoundKind::DEATH, 0));
    alone.Post(Event(TSoundKind::DEATH, 0));
    for (std::int32_t i = 0; i < TMixer::VOICES - 1; ++i)
        crowded.Post(Event(TSoundKind::EXPLOSION, ARENA_WIDTH, 1500));
    const std::vector<float> a = Channel(Render(crowded, Frames(0.8)), 0);
    const std::vector<float> b = Channel(Render(alone, Frames(0.8)), 0);
    ASSERT_LT(Peak(b), 0.99);  // the tone alone never needs limiting
    double gain = 1, lowest = 1;
    std::size_t last = 0, measured = 0, low_at = a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(b[i]) < 1e-2f)
            continue;
        const double g = a[i] / b[i];
        EXPECT_LE(g, 1 + 1e-5) << i;
        // Climbing back no faster than with a time constant of 100 ms.
        EXPECT_LE(g - gain, (1 - gain) * static_cast<double>(i - last) / (0.1 * SOUND_RATE) + 1e-5) << i;
        if (g < 0.2 && low_at == a.size())
            low_at = i;
        lowest = std::min(lowest, g);
        gain = g;
        last = i;
        ++measured;
    }
    EXPECT_GT(measured, a.size() / 2);
    EXPECT_LT(low_at, static_cast<std::size_t>(Frames(0.01)));  // within the explosions' attack
    EXPECT_GT(gain, lowest * 2);                                 // and climbing back as they fade
}

// With every voice busy, a new sound takes the place of the quietest: here
// one of the hits, not the louder (and older) explosion.
TEST(MixerTest, ANewSoundReplacesTheQuietest)
{
    TMixer mixer(SharedBank());
    mixer.SetVolume(10);
    mixer.Post(Event(TSoundKind::EXPLOSION, 0, 1500));
    for (std::int32_t i = 0; i < TMixer::VOICES; ++i)
        mixer.Post(Event(TSoundKind::HIT, ARENA_WIDTH));
    Render(mixer, BLOCK);
    EXPECT_EQ(mixer.Playing(), TMixer::VOICES);
    Render(mixer, Frames(0.2));  // the hits are over
    EXPECT_EQ(mixer.Playing(), 1);
    EXPECT_GT(Energy(Channel(Render(mixer, BLOCK), 0)), 0);
}

// A sound that gives its voice away fades out over 2 ms instead of
// stopping dead, and its successor starts then.
TEST(MixerTest, AStolenSoundFadesOut)
{
    constexpr std::int32_t FADE = SOUND_RATE / 500;
    std::unique_ptr<TMixer> full, stolen, fewer;
    for (TMixer* m : {&Fresh(full), &Fresh(stolen), &Fresh(fewer)}) {
        m->SetVolume(10);  // the limiter stays idle
        const std::int32_t deaths = m == fewer.get() ? TMixer::VOICES - 1 : TMixer::VOICES;
        for (std::int32_t i = 0; i < deaths; ++i)
            m->Post(Event(TSoundKind::DEATH, 0));
        Render(*m, Frames(0.1));
    }
    stolen->Post(Event(TSoundKind::HIT, ARENA_WIDTH));
    const std::vector<float> all = Render(*full, BLOCK);
    const std::vector<float> some = Render(*stolen, BLOCK);
    const std::vector<float> rest = Render(*fewer, BLOCK);
    for (std::int32_t i = 0; i < BLOCK; ++i) {
        const float voice = all[2 * i] - rest[2 * i];  // the one death that was stolen
        const float left = some[2 * i] - rest[2 * i];  // what is left of it
        const float g = i < FADE ? static_cast<float>(FADE - i) / FADE : 0.0f;
        ASSERT_NEAR(left, voice * g, 1e-6) << i;
    }
    // The deaths are hard left: the right is the hit's alone.
    const std::vector<float> right = Channel(some, 1);
    const auto hit = std::find_if(right.begin(), right.end(), [](float s) { return s != 0; }) - right.begin();
    EXPECT_GE(hit, FADE);
    EXPECT_LT(hit, FADE + 10);
}

TEST(MixerTest, AFullQueueDropsWhatComes)
{
    TMixer mixer(SharedBank());
    for (std::uint32_t i = 0; i < TMixer::QUEUE + 100; ++i)
        mixer.Post(Event(TSoundKind::HIT));
    EXPECT_EQ(mixer.Dropped(), 100u);
    Render(mixer, BLOCK);
    EXPECT_EQ(mixer.Started(), TMixer::QUEUE);
    mixer.Post(Event(TSoundKind::HIT));
    Render(mixer, BLOCK);
    EXPECT_EQ(mixer.Started(), TMixer::QUEUE + 1);
    EXPECT_EQ(mixer.Dropped(), 100u);
}

// The game's thread posting while the audio thread renders: every event is
// either started or counted as dropped, none lost nor doubled.
TEST(MixerTest, PostingWhileRenderingLosesNothing)
{
    constexpr std::uint64_t EVENTS = 20000;
    TMixer mixer(SharedBank());
    std::atomic<bool> posted{false};
    std::thread game([&] {
        for (std::uint64_t i = 0; i < EVENTS; ++i) {
            mixer.Post(Event(static_cast<TSoundKind>(i % SOUND_KINDS), static_cast<double>(i % 528), 5));
            if (i % 64 == 0)
                std::this_thread::yield();
        }
        posted = true;
    });
    std::vector<float> buffer(2 * 64);
    while (!posted)
        mixer.Render(buffer.data(), 64);
    game.join();
    mixer.Render(buffer.data(), 64);
    EXPECT_EQ(mixer.Started() + mixer.Dropped(), EVENTS);
    EXPECT_GT(mixer.Started(), 0u);
}

TEST(MixerTest, RenderingAllocatesNothing)
{
    TMixer mixer(SharedBank());
    std::vector<float> buffer(2 * BLOCK);
    std::uint64_t before = AllocationCount();
    auto probe = std::make_unique<int>(1);  // the count works
    ASSERT_EQ(AllocationCount() - before, 1u);

    before = AllocationCount();
    for (std::int32_t i = 0; i < 100; ++i) {
        mixer.Post(Event(static_cast<TSoundKind>(i % SOUND_KINDS), i * 5.0, i * 15));
        mixer.SetVolume(100 - i);
        mixer.Render(buffer.data(), BLOCK);
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(mixer.Started(), 100u);
}

} // namespace

// A sound taken back (its event no longer happens after a wrong guess)
// fades out within the steal fade, while another plays on; one taken back
// before it was heard is never heard.
TEST(MixerTest, ACutSoundFadesOutAtOnceAndLeavesTheOthers)
{
    std::unique_ptr<TMixer> a, b;
    TSoundEvent kept = Event(TSoundKind::DEATH, 0);  // wholly left
    TSoundEvent cut = Event(TSoundKind::DEATH, ARENA_WIDTH);  // wholly right
    cut.key = 7;
    Fresh(a).Post(kept);
    a->Post(cut);
    Render(*a, BLOCK);
    a->Cut(7);
    const std::vector<float> after = Render(*a, BLOCK);
    // Past the fade the right channel is silent; the left one sounds on.
    constexpr std::size_t kFade = SOUND_RATE / 500;
    bool right_silent = true, left_sounds = false;
    for (std::size_t i = kFade; i < after.size() / 2; ++i) {
        right_silent &= after[2 * i + 1] == 0;
        left_sounds |= std::abs(after[2 * i]) > 1e-3f;
    }
    EXPECT_TRUE(right_silent);
    EXPECT_TRUE(left_sounds);
    EXPECT_EQ(a->Playing(), 1);

    Fresh(b).Post(cut);
    b->Cut(7);
    EXPECT_TRUE(Silent(Render(*b, 3 * BLOCK)));
    b->Cut(0);  // a key of nothing cuts nothing
    b->Post(Event(TSoundKind::DEATH));
    EXPECT_GE(FirstSound(Render(*b, BLOCK)), 0);
}
