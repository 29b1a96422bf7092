/*
 * Spreads a 64-bit seed over four state words and steps them with Next, from which the bounded and
 * fractional draws are derived. Each step moves the state, so the number and order of draws decide
 * all later ones. SystemSeed stands apart and touches no stream.
 */
#include "core/random.h"

#include <random>

namespace {

__extension__ using u128 = unsigned __int128;

std::uint64_t Rotl(std::uint64_t x, int k)
{
    // k must lie in 1 to 63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

} // namespace

void TRandomStream::Seed(std::uint64_t seed)
{
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (auto& word : s) {
        seed += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        word = z ^ (z >> 31);
    }
}

std::uint64_t TRandomStream::Next()
{
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

std::uint64_t TRandomStream::Below(std::uint64_t bound)
{
    // Lemire's method.
    u128 m = static_cast<u128>(Next()) * bound;
    auto low = static_cast<std::uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound: for bound 10 it is 6, so a low half of 0 to 5 is drawn again.
        // Being less than bound, it need not be computed when low is not.
        const std::uint64_t threshold = -bound % bound;
        while (low < threshold) {
            m = static_cast<u128>(Next()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

std::int32_t TRandomStream::Random(std::int32_t n)
{
    // Returns before drawing, so the stream does not move.
    if (n <= 0)
        return 0;
    return static_cast<std::int32_t>(Below(static_cast<std::uint64_t>(n)));
}

double TRandomStream::Uniform()
{
    // The top 53 bits fit a double exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

std::int64_t TRandomStream::Random64(std::int64_t n)
{
    if (n <= 0)
        return 0;
    return static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(n)));
}

std::uint64_t SystemSeed()
{
    std::random_device device;
    const std::uint64_t high = device();  // two draws, in this order
    const std::uint64_t low = device();
    return high << 32 | low;
}
