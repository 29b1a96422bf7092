#include "audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

static_assert(std::atomic<std::uint32_t>::is_always_lock_free && std::atomic<std::int32_t>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free,
              "the audio thread must never wait on the game's");
static_assert((TMixer::QUEUE & (TMixer::QUEUE - 1)) == 0, "the queue's counters wrap around it");

// TSoundEvent::x runs across the arena, left to right, from 0 to this.
constexpr double ARENA_ACROSS = ARENA_WIDTH;

// A stolen sound fades out over 2 ms before its successor starts: a cut
// would click, and 2 ms is far too short to hear as a delay.
constexpr std::uint32_t STEAL_FADE = SOUND_RATE / 500;

// A volume change glides over 10 ms.
constexpr float GAIN_RAMP = SOUND_RATE / 100;

// The limiter keeps the output a little under full scale, so that rounding
// can never take a sample past it, and recovers with a time constant of a
// quarter of a second: slow enough not to pump audibly.
constexpr double CEILING = 0.99;
constexpr double RELEASE = 1.0 / (0.25 * SOUND_RATE);

float Pan(double x)
{
    if (std::isnan(x))
        return 0.5f;
    return static_cast<float>(std::clamp(x / ARENA_ACROSS, 0.0, 1.0));
}

// The ear hears loudness by ratios: a squared slider spreads the steps of
// the volume more evenly than a straight one would.
float VolumeGain(std::int32_t volume)
{
    const float v = static_cast<float>(volume) / 100;
    return v * v;
}

} // namespace

TMixer::TMixer(std::shared_ptr<const TSoundBank> bank_) : bank(std::move(bank_)) {}

void TMixer::Post(const TSoundEvent& event)
{
    Enqueue({event.kind, event.power, Pan(event.x), event.key, false});
}

void TMixer::Cut(std::uint64_t key)
{
    if (key != 0)
        Enqueue({TSoundKind::HIT, 0, 0.5f, key, true});
}

void TMixer::Enqueue(const TQueued& event)
{
    const std::uint32_t h = head.load(std::memory_order_relaxed);
    if (h - tail.load(std::memory_order_acquire) >= QUEUE) {
        dropped.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    queue[h % QUEUE] = event;
    head.store(h + 1, std::memory_order_release);
}

void TMixer::CutVoices(std::uint64_t key)
{
    for (TVoice& v : voices) {
        if (v.next && v.next_key == key) {
            v.next = nullptr;  // a successor that has not sounded yet never will
            v.next_key = 0;
        }
        if (!v.sound || v.key != key)
            continue;
        if (v.pos == 0) {
            v = TVoice{};  // started in this very buffer: nothing of it was heard
            continue;
        }
        if (v.fade == 0)
            v.fade = STEAL_FADE;
        v.key = 0;
    }
}

void TMixer::SetVolume(std::int32_t v)
{
    volume.store(std::clamp(v, 0, 100), std::memory_order_relaxed);
}

std::int32_t TMixer::Volume() const
{
    return volume.load(std::memory_order_relaxed);
}

void TMixer::SetMuted(bool m)
{
    muted.store(m, std::memory_order_relaxed);
}

bool TMixer::Muted() const
{
    return muted.load(std::memory_order_relaxed);
}

std::uint64_t TMixer::Dropped() const
{
    return dropped.load(std::memory_order_relaxed);
}

std::int32_t TMixer::Playing() const
{
    return static_cast<std::int32_t>(
        std::count_if(voices.begin(), voices.end(), [](const TVoice& v) { return v.sound != nullptr; }));
}

float TMixer::Loudness(const TVoice& v)
{
    if (v.next)
        return std::max(v.next_left, v.next_right) * v.next->PeakFrom(0);
    return std::max(v.left, v.right) * v.sound->PeakFrom(v.pos);
}

void TMixer::Start(const TQueued& event)
{
    if (event.cut) {
        CutVoices(event.key);
        return;
    }
    const TSoundPick pick = bank->Pick(event.kind, event.power);
    if (!pick.sound)
        return;
    // The C library's cos and sin: a voice's gains never feed back into the
    // game.
    const double angle = 0.5 * std::numbers::pi * event.pan;
    const float left = pick.gain * static_cast<float>(std::cos(angle));
    const float right = pick.gain * static_cast<float>(std::sin(angle));
    const std::uint64_t order = started.load(std::memory_order_relaxed) + 1;
    started.store(order, std::memory_order_relaxed);

    TVoice fresh;
    fresh.sound = pick.sound;
    fresh.left = left;
    fresh.right = right;
    fresh.order = order;
    fresh.key = event.key;

    const auto free = std::find_if(voices.begin(), voices.end(), [](const TVoice& v) { return !v.sound; });
    if (free != voices.end()) {
        *free = fresh;
        return;
    }
    TVoice* victim = &voices.front();
    float quietest = Loudness(*victim);
    for (TVoice& v : voices) {
        const float loudness = Loudness(v);
        if (loudness < quietest || (loudness == quietest && v.order < victim->order)) {
            victim = &v;
            quietest = loudness;
        }
    }
    if (!victim->next) {
        if (victim->pos == 0) {
            // Started in this very buffer: nothing of it was heard.
            *victim = fresh;
            return;
        }
        victim->fade = STEAL_FADE;
    }
    // A successor that has not sounded yet is simply replaced; the fade goes
    // on.
    victim->next = pick.sound;
    victim->next_left = left;
    victim->next_right = right;
    victim->next_key = event.key;
    victim->order = order;
}

void TMixer::Mix(TVoice& v, float* out, std::int32_t frames)
{
    auto done = static_cast<std::uint32_t>(0);
    const auto total = static_cast<std::uint32_t>(frames);
    while (done < total && v.sound) {
        const bool fading = v.fade > 0;
        std::uint32_t n = std::min(total - done, v.sound->Length() - v.pos);
        const float* s = v.sound->Samples().data() + v.pos;
        float* o = out + 2 * static_cast<std::size_t>(done);
        const float left = v.left, right = v.right;
        if (fading) {
            n = std::min(n, v.fade);
            for (std::uint32_t i = 0; i < n; ++i) {
                const float g = static_cast<float>(v.fade - i) / STEAL_FADE;
                o[2 * i] += s[i] * left * g;
                o[2 * i + 1] += s[i] * right * g;
            }
            v.fade -= n;
        } else {
            for (std::uint32_t i = 0; i < n; ++i) {
                o[2 * i] += s[i] * left;
                o[2 * i + 1] += s[i] * right;
            }
        }
        v.pos += n;
        done += n;
        if (v.pos == v.sound->Length() || (fading && v.fade == 0)) {
            // Over, or faded out: its successor, if any, starts here.
            v.sound = std::exchange(v.next, nullptr);
            v.pos = 0;
            v.fade = 0;
            v.left = v.next_left;
            v.right = v.next_right;
            v.key = std::exchange(v.next_key, 0);
        }
    }
}

void TMixer::Finish(float* out, std::int32_t frames)
{
    for (std::int32_t i = 0; i < frames; ++i) {
        if (gain != gain_target) {
            gain += gain_step;
            if ((gain_step > 0 && gain > gain_target) || (gain_step < 0 && gain < gain_target))
                gain = gain_target;
        }
        float& l = out[2 * i];
        float& r = out[2 * i + 1];
        l *= gain;
        r *= gain;
        limit += (1 - limit) * RELEASE;
        const double peak = std::max(std::abs(l), std::abs(r));
        if (peak * limit > CEILING)
            limit = CEILING / peak;
        l = static_cast<float>(l * limit);
        r = static_cast<float>(r * limit);
    }
}

void TMixer::Render(float* out, std::int32_t frames)
{
    if (frames <= 0)
        return;
    const std::uint32_t h = head.load(std::memory_order_acquire);
    std::uint32_t t = tail.load(std::memory_order_relaxed);
    for (; t != h; ++t)
        Start(queue[t % QUEUE]);
    tail.store(t, std::memory_order_release);

    const float target = muted.load(std::memory_order_relaxed) ? 0.0f : VolumeGain(volume.load(std::memory_order_relaxed));
    if (gain < 0)
        gain = gain_target = target;  // the first buffer starts where the volume stands
    if (target != gain_target) {
        gain_target = target;
        gain_step = (target - gain) / GAIN_RAMP;
    }

    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    for (TVoice& v : voices)
        Mix(v, out, frames);
    if (gain == 0 && gain_target == 0) {
        // Silent: the voices play on unheard, so that they resume in step.
        std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
        return;
    }
    Finish(out, frames);
}
