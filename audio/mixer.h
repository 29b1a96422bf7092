#pragma once
// The mixer: the sink the game's sounds are posted to, and what the audio
// device's thread calls for every buffer it plays. The two threads share
// only a lock-free queue of events and a few atomics, so posting never
// waits and rendering never waits, locks nor allocates.
//
// Up to VOICES sounds play at once; a sound posted when all are busy takes
// the place of the quietest (the oldest among equals), which fades out over
// 2 ms rather than stopping dead. Each voice is panned by its x across the
// arena with equal power. The mix then goes through the master volume and a
// limiter whose gain falls at once and recovers over a quarter of a second,
// so that no pile of explosions ever drives the output past full scale.

#include "audio/sound.h"
#include "audio/synth.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

class TMixer final : public TSoundSink {
public:
    static constexpr std::int32_t VOICES = 32;
    // Events waiting for the audio thread; a full queue drops what comes.
    static constexpr std::uint32_t QUEUE = 1024;

    explicit TMixer(std::shared_ptr<const TSoundBank> bank = std::make_shared<const TSoundBank>());
    TMixer(const TMixer&) = delete;
    TMixer& operator=(const TMixer&) = delete;

    // The game's thread (one thread only): never waits.
    void Post(const TSoundEvent& event) override;
    void Cut(std::uint64_t key) override;
    // 0 (silence) to 100; anything else is brought into that range. A change
    // glides over 10 ms rather than clicking.
    void SetVolume(std::int32_t volume);
    std::int32_t Volume() const;
    void SetMuted(bool muted);
    bool Muted() const;
    // Events dropped because the queue was full.
    std::uint64_t Dropped() const;

    // The audio thread: starts the events posted since the last call, then
    // writes frames stereo frames (left, right, left, ...) over stereo_out,
    // each sample within [-1, 1].
    void Render(float* stereo_out, std::int32_t frames);
    // The audio thread, or any thread once it has stopped: the voices
    // sounding.
    std::int32_t Playing() const;
    // Any thread: the events started since the mixer was made.
    std::uint64_t Started() const { return started.load(std::memory_order_relaxed); }

private:
    struct TQueued {
        TSoundKind kind;
        std::int32_t power;
        float pan;  // 0 left to 1 right
        std::uint64_t key;
        bool cut;  // the sound of key fades out; nothing starts
    };
    struct TVoice {
        const TSound* sound = nullptr;  // none: the voice is free
        std::uint32_t pos = 0;
        float left = 0, right = 0;
        std::uint32_t fade = 0;  // samples left of a stolen sound's fade-out
        // What plays once the fade ends.
        const TSound* next = nullptr;
        float next_left = 0, next_right = 0;
        std::uint64_t order = 0;  // when the latest of its sounds was started
        std::uint64_t key = 0, next_key = 0;  // what the sound and its successor stand for
    };

    void Start(const TQueued& event);
    void Enqueue(const TQueued& event);
    // The voices sounding key fade out, as a stolen voice does.
    void CutVoices(std::uint64_t key);
    static float Loudness(const TVoice& voice);
    static void Mix(TVoice& voice, float* out, std::int32_t frames);
    void Finish(float* out, std::int32_t frames);

    const std::shared_ptr<const TSoundBank> bank;

    // The queue: the game's thread writes head, the audio thread tail, each
    // on a cache line of its own.
    alignas(64) std::atomic<std::uint32_t> head{0};
    alignas(64) std::atomic<std::uint32_t> tail{0};
    alignas(64) std::array<TQueued, QUEUE> queue{};

    std::atomic<std::int32_t> volume{100};
    std::atomic<bool> muted{false};
    std::atomic<std::uint64_t> dropped{0};

    // The audio thread's own.
    std::array<TVoice, VOICES> voices{};
    std::atomic<std::uint64_t> started{0};  // written by the audio thread only
    float gain = -1;  // the master gain now; below 0 before the first buffer
    float gain_target = 0;
    float gain_step = 0;
    double limit = 1;  // the limiter's gain
};
