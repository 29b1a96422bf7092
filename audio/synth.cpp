#include "audio/synth.h"

#include "core/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

// The sounds are made with the C library's sin, exp, pow and the like, whose
// last bits may differ between machines: a sound is only heard and never
// feeds back into the game, which keeps to core/detmath.h.

namespace {

constexpr double PI = std::numbers::pi;
constexpr double RATE = SOUND_RATE;

// Every sound fades in and out over a few milliseconds, so that neither its
// first nor its last sample jumps from silence.
constexpr std::size_t FADE_IN = SOUND_RATE / 1000;
constexpr std::size_t FADE_OUT = SOUND_RATE / 200;

// A sound being composed, in double precision; t is each sample's time.
class TComposer {
public:
    explicit TComposer(double seconds) : samples(static_cast<std::size_t>(std::lround(seconds * RATE))) {}

    std::size_t Size() const { return samples.size(); }
    static double Time(std::size_t i) { return static_cast<double>(i) / RATE; }
    double& operator[](std::size_t i) { return samples[i]; }

    // Faded at both ends and scaled so that its loudest sample is peak.
    TSound Finish(double peak) &&
    {
        const std::size_t n = samples.size();
        for (std::size_t i = 0; i < n && i < FADE_IN; ++i)
            samples[i] *= Ramp(static_cast<double>(i) / FADE_IN);
        for (std::size_t i = 0; i < n && i < FADE_OUT; ++i)
            samples[n - 1 - i] *= Ramp(static_cast<double>(i) / FADE_OUT);
        double loudest = 0;
        for (const double s : samples)
            loudest = std::max(loudest, std::abs(s));
        const double scale = loudest > 0 ? peak / loudest : 0;
        std::vector<float> out(n);
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<float>(samples[i] * scale);
        return TSound(std::move(out));
    }

private:
    // 0 at 0, 1 at 1, flat at both ends.
    static double Ramp(double u)
    {
        const double s = std::sin(0.5 * PI * u);
        return s * s;
    }
    std::vector<double> samples;
};

// A phase that advances by a frequency that may change every sample; its
// harmonics stay in step with it.
class TPhase {
public:
    double Next(double hz)
    {
        const double now = phase;
        phase = std::fmod(phase + 2 * PI * hz / RATE, 2 * PI);
        return now;
    }

private:
    double phase = 0;
};

// A state-variable filter (the trapezoidal form): stays stable while its
// cutoff sweeps, which every sound here does.
class TFilter {
public:
    explicit TFilter(double q = std::numbers::sqrt2 / 2) : k(1 / q) {}

    struct TOut {
        double low, band;
    };
    TOut Next(double x, double hz)
    {
        const double g = std::tan(PI * std::min(hz, 0.45 * RATE) / RATE);
        const double a1 = 1 / (1 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return {v2, v1};
    }
    double Low(double x, double hz) { return Next(x, hz).low; }
    double Band(double x, double hz) { return Next(x, hz).band; }

private:
    double k;
    double ic1 = 0, ic2 = 0;
};

// White noise from a stream of its own, so that a sound is the same on
// every run and never disturbs the game's random numbers.
class TNoise {
public:
    explicit TNoise(std::uint64_t seed) : stream(seed) {}
    double Next() { return 2 * stream.Uniform() - 1; }

private:
    TRandomStream stream;
};

double Decay(double t, double tau)
{
    return std::exp(-t / tau);
}

double Attack(double t, double seconds)
{
    return t < seconds ? t / seconds : 1;
}

// From one value to another along an exponential curve over some seconds,
// then staying there: how a pitch or a cutoff glides so that the ear hears
// an even slide.
double Glide(double from, double to, double t, double seconds)
{
    return from * std::pow(to / from, std::min(t / seconds, 1.0));
}

// A gun fires a bullet that will burst: a bright falling "pew".
TSound ShotExplosion()
{
    TComposer c(0.12);
    TPhase tone;
    TFilter click(1.5);
    TNoise noise(101);
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double p = tone.Next(Glide(1700, 280, t, 0.10));
        const double body = (std::sin(p) + 0.3 * std::sin(2 * p)) * Attack(t, 0.002) * Decay(t, 0.035);
        c[i] = body + 0.6 * click.Band(noise.Next(), 3500) * Decay(t, 0.006);
    }
    return std::move(c).Finish(0.32);
}

// A gun fires a gravity well: a wobbling, rising "bloop".
TSound ShotWell()
{
    TComposer c(0.20);
    TPhase tone, sub;
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double hz = Glide(180, 620, t, 0.18) * (1 + 0.06 * std::sin(2 * PI * 28 * t));
        const double s = std::sin(tone.Next(hz)) + 0.5 * std::sin(sub.Next(hz / 2));
        c[i] = s * Attack(t, 0.008) * Decay(t, 0.07);
    }
    return std::move(c).Finish(0.32);
}

// A gun fires an obstacle: a hollow, low "thock".
TSound ShotObstacle()
{
    TComposer c(0.15);
    TPhase tone;
    TFilter knock(3);
    TNoise noise(103);
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double p = tone.Next(Glide(240, 150, t, 0.08));
        const double triangle = std::sin(p) - std::sin(3 * p) / 9 + std::sin(5 * p) / 25;
        c[i] = triangle * Attack(t, 0.001) * Decay(t, 0.045) + 0.8 * knock.Band(noise.Next(), 1100) * Decay(t, 0.012);
    }
    return std::move(c).Finish(0.32);
}

// An explosion of a size from 0 (a gun's pop) to 1 (the biggest blast):
// rumbling noise whose cutoff falls, over a thump that falls in pitch. The
// bigger, the longer, louder and lower.
TSound Explosion(double size)
{
    TComposer c(0.25 + 1.25 * size);
    TFilter rumble(0.8);
    TPhase thump;
    TNoise noise(200 + static_cast<std::uint64_t>(std::lround(size * 100)));
    const double low = std::pow(0.3, size);  // 1 for the smallest, 0.3 for the biggest
    const double glide = 0.6 * static_cast<double>(c.Size()) / RATE;
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double cutoff = Glide(5000 * low, 700 * low, t, glide);
        const double roar = rumble.Low(noise.Next(), cutoff) * Attack(t, 0.003) * Decay(t, 0.05 + 0.3 * size);
        const double hz = Glide(160 - 110 * size, 55 - 25 * size, t, 0.15 + 0.3 * size);
        const double boom = std::sin(thump.Next(hz)) * Attack(t, 0.002) * Decay(t, 0.04 + 0.25 * size);
        c[i] = roar + (0.5 + 0.7 * size) * boom;
    }
    return std::move(c).Finish(0.30 + 0.55 * size);
}

// A gravity well appears: a hum that swells and rises under a whoosh.
TSound Well()
{
    TComposer c(0.75);
    TPhase h1, h2, h3, h4;
    TFilter whoosh(2);
    TNoise noise(301);
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double hz = Glide(70, 140, t, 0.6);
        const double hum = std::sin(h1.Next(hz)) + std::sin(h2.Next(hz * 1.007)) + 0.5 * std::sin(h3.Next(2 * hz)) +
                           0.25 * std::sin(h4.Next(3.01 * hz));
        const double air = whoosh.Band(noise.Next(), Glide(250, 1400, t, 0.6));
        const double swell = t < 0.08 ? t / 0.08 : Decay(t - 0.08, 0.25);
        c[i] = swell * (0.25 * hum + 0.6 * air);
    }
    return std::move(c).Finish(0.45);
}

// An obstacle appears: a wooden "clonk" over a soft thud.
TSound Obstacle()
{
    TComposer c(0.30);
    TPhase w1, w2, w3, thud;
    TFilter click;
    TNoise noise(401);
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double wood = 0.6 * std::sin(w1.Next(480)) * Decay(t, 0.06) +
                            0.35 * std::sin(w2.Next(480 * 2.76)) * Decay(t, 0.025) +
                            0.2 * std::sin(w3.Next(480 * 5.4)) * Decay(t, 0.012);
        const double low = 0.7 * std::sin(thud.Next(Glide(120, 70, t, 0.1))) * Decay(t, 0.07);
        c[i] = (wood + low) * Attack(t, 0.001) + 0.3 * click.Low(noise.Next(), 3000) * Decay(t, 0.004);
    }
    return std::move(c).Finish(0.42);
}

// A bullet hits a player: a short smack and a falling blip.
TSound Hit()
{
    TComposer c(0.10);
    TPhase blip;
    TFilter smack(1.2);
    TNoise noise(501);
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double p = blip.Next(Glide(520, 260, t, 0.07));
        const double square = std::sin(p) + std::sin(3 * p) / 3;
        c[i] = 0.8 * smack.Band(noise.Next(), 1600) * Decay(t, 0.018) +
               0.6 * square * Attack(t, 0.001) * Decay(t, 0.03);
    }
    return std::move(c).Finish(0.42);
}

// A player dies: a crunch, and a wailing tone that falls away.
TSound Death()
{
    TComposer c(0.80);
    TPhase tone;
    TFilter darken, crunch;
    TNoise noise(601);
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.Time(i);
        const double hz = Glide(620, 85, t, 0.7) * (1 + 0.03 * std::sin(2 * PI * 6 * t));
        const double p = tone.Next(hz);
        double saw = 0;
        for (int k = 1; k <= 6; ++k)
            saw += std::sin(k * p) / k;
        const double fall = t < 0.5 ? 1 : Decay(t - 0.5, 0.1);
        const double wail = darken.Low(saw, Glide(3000, 400, t, 0.7)) * Attack(t, 0.01) * fall;
        c[i] = 0.55 * wail + 0.7 * crunch.Low(noise.Next(), 2500) * Decay(t, 0.05);
    }
    return std::move(c).Finish(0.45);
}

// A game is won: a rising arpeggio that lands on a ringing chord.
TSound Winner()
{
    struct TNote {
        double start, hz, seconds, level;
    };
    constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.5;
    constexpr TNote notes[] = {{0.00, C5, 0.11, 1},   {0.11, E5, 0.11, 1},   {0.22, G5, 0.11, 1},
                               {0.33, C6, 0.55, 1},   {0.33, E5, 0.55, 0.5}, {0.33, G5, 0.55, 0.5}};
    constexpr double RING = 0.12;  // each note rings on after the next begins
    TComposer c(0.33 + 0.55 + RING);
    for (const TNote& note : notes) {
        TPhase phase;
        const double length = note.seconds + RING;
        const auto first = static_cast<std::size_t>(std::lround(note.start * RATE));
        for (std::size_t i = first; i < c.Size(); ++i) {
            const double t = c.Time(i - first);
            if (t >= length)
                break;
            const double vibrato = t > 0.1 ? 1 + 0.004 * std::sin(2 * PI * 5.5 * t) : 1;
            const double p = phase.Next(note.hz * vibrato);
            const double voice = std::sin(p) + 0.35 * std::sin(2 * p) + 0.12 * std::sin(3 * p) + 0.05 * std::sin(4 * p);
            const double release = std::min(1.0, (length - t) / 0.03);
            c[i] += note.level * voice * Attack(t, 0.004) * Decay(t, 0.35) * release;
        }
    }
    return std::move(c).Finish(0.5);
}

} // namespace

TSound::TSound(std::vector<float> samples_) : samples(std::move(samples_))
{
    const std::size_t blocks = (samples.size() + PEAK_BLOCK - 1) / PEAK_BLOCK;
    peak_from.assign(blocks + 1, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i)
        peak_from[i / PEAK_BLOCK] = std::max(peak_from[i / PEAK_BLOCK], std::abs(samples[i]));
    for (std::size_t b = blocks; b-- > 0;)
        peak_from[b] = std::max(peak_from[b], peak_from[b + 1]);
}

TSoundBank::TSoundBank()
{
    auto put = [this](TSoundKind kind, TSound sound) {
        sounds[static_cast<std::size_t>(kind)].push_back(std::move(sound));
    };
    put(TSoundKind::SHOT_EXPLOSION, ShotExplosion());
    put(TSoundKind::SHOT_WELL, ShotWell());
    put(TSoundKind::SHOT_OBSTACLE, ShotObstacle());
    for (std::int32_t size = 0; size < EXPLOSION_SIZES; ++size)
        put(TSoundKind::EXPLOSION, Explosion(static_cast<double>(size) / (EXPLOSION_SIZES - 1)));
    put(TSoundKind::WELL, Well());
    put(TSoundKind::OBSTACLE, Obstacle());
    put(TSoundKind::HIT, Hit());
    put(TSoundKind::DEATH, Death());
    put(TSoundKind::WINNER, Winner());
}

double TSoundBank::PowerScale(std::int32_t power)
{
    const double p = std::clamp(power, QUIETEST_POWER, LOUDEST_POWER);
    return std::log(p / QUIETEST_POWER) / std::log(static_cast<double>(LOUDEST_POWER) / QUIETEST_POWER);
}

TSoundPick TSoundBank::Pick(TSoundKind kind, std::int32_t power) const
{
    const auto k = static_cast<std::size_t>(kind);
    if (k >= sounds.size())
        return {};
    if (kind != TSoundKind::EXPLOSION)
        return {&sounds[k].front(), 1.0f};
    const double scale = PowerScale(power);
    const auto size = static_cast<std::size_t>(std::lround(scale * (EXPLOSION_SIZES - 1)));
    return {&sounds[k][size], static_cast<float>(0.55 + 0.45 * scale)};
}
