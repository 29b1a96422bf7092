#pragma once
// The game's sounds, made from code once at start-up: mono float samples at
// 48 kHz, each starting and ending at silence so that it never clicks. The
// same code makes the same samples on every run: the noise comes from seeded
// streams of its own.

#include "audio/sound.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr std::int32_t SOUND_RATE = 48000;
// How many kinds TSoundKind has: WINNER is its last.
inline constexpr std::int32_t SOUND_KINDS = static_cast<std::int32_t>(TSoundKind::WINNER) + 1;

// An explosion's event power from the quietest (the guns' 5, or less) to the
// loudest (the most a weapon may have).
inline constexpr std::int32_t QUIETEST_POWER = 5;
inline constexpr std::int32_t LOUDEST_POWER = 1500;

class TSound {
public:
    explicit TSound(std::vector<float> samples);

    std::span<const float> Samples() const { return samples; }
    std::uint32_t Length() const { return static_cast<std::uint32_t>(samples.size()); }
    // The loudest sample from pos to the end, coarsely: what stealing a
    // voice that has played up to pos would cut off.
    float PeakFrom(std::uint32_t pos) const { return peak_from[pos / PEAK_BLOCK]; }

private:
    static constexpr std::uint32_t PEAK_BLOCK = 256;
    std::vector<float> samples;
    std::vector<float> peak_from;  // one per block, and a 0 past the end
};

// What an event plays: a sound, and the gain to play it at.
struct TSoundPick {
    const TSound* sound = nullptr;
    float gain = 0;
};

// Every sound, rendered.
class TSoundBank {
public:
    // Explosions come in a few sizes, from a small pop to a deep rumble; a
    // power between two sizes plays the nearer one, at a gain that grows
    // with the power.
    static constexpr std::int32_t EXPLOSION_SIZES = 6;

    TSoundBank();
    TSoundBank(const TSoundBank&) = delete;
    TSoundBank& operator=(const TSoundBank&) = delete;

    TSoundPick Pick(TSoundKind kind, std::int32_t power = 0) const;

    // An explosion's place on the scale from QUIETEST_POWER (0) to
    // LOUDEST_POWER (1), by the logarithm of its power: each doubling of
    // the power counts the same.
    static double PowerScale(std::int32_t power);

private:
    std::array<std::vector<TSound>, SOUND_KINDS> sounds;
};
