#pragma once
// Random numbers. Everything random in a game's world (obstacles,
// explosions, blood, start positions) draws from its one stream
// (TWorldContext::random), so that one seed reproduces a whole game; a part
// that must not disturb that stream (a computer player's choices) draws from
// a stream of its own, seeded from the game's seed.

#include <array>
#include <cstdint>

// xoshiro256**: small, fast and of good quality; its output is the same on
// every compiler and build, which the deterministic replays rely on.
class TRandomStream {
public:
    explicit TRandomStream(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, bound), bound > 0, without modulo bias.
    std::uint64_t Below(std::uint64_t bound);
    // A whole number from 0 to n - 1, uniformly; 0 when n <= 0.
    std::int32_t Random(std::int32_t n);
    // The same over 64 bits, for spreads that may exceed the 32-bit range.
    std::int64_t Random64(std::int64_t n);
    // Uniform in [0, 1).
    double Uniform();
    // Where the stream stands: two streams in the same state give the same
    // numbers from here on.
    std::array<std::uint64_t, 4> State() const { return {s[0], s[1], s[2], s[3]}; }
    void SetState(const std::array<std::uint64_t, 4>& state)
    {
        for (std::size_t i = 0; i < state.size(); ++i)
            s[i] = state[i];
    }

private:
    std::uint64_t s[4];
};

// A seed from the system's random source, so that every run plays
// differently: where a game starts, never within one.
std::uint64_t SystemSeed();
