#pragma once
// What the audio tests share: one rendered bank (rendering takes a while
// in the sanitizer build), and measures of samples.

#include "audio/synth.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

inline std::shared_ptr<const TSoundBank> SharedBank()
{
    static const auto bank = std::make_shared<const TSoundBank>();
    return bank;
}

inline double Energy(std::span<const float> samples, float gain = 1)
{
    double sum = 0;
    for (const float s : samples)
        sum += static_cast<double>(s) * s;
    return sum * gain * gain;
}

inline double Peak(std::span<const float> samples)
{
    double peak = 0;
    for (const float s : samples)
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

// Sign changes per second: the lower, the deeper the sound.
inline double Crossings(std::span<const float> samples)
{
    std::int64_t n = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        n += (samples[i] >= 0) != (samples[i - 1] >= 0);
    return static_cast<double>(n) * SOUND_RATE / static_cast<double>(samples.size());
}

// One channel of interleaved stereo frames.
inline std::vector<float> Channel(const std::vector<float>& stereo, int channel)
{
    std::vector<float> out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = stereo[2 * i + static_cast<std::size_t>(channel)];
    return out;
}
