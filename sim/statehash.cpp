/*
 * Turns a world's particles into one number and that number into text. StateHash carries a running
 * hash through the list and Mix folds each value in, so both the values and their order count.
 */
#include "sim/statehash.h"

#include "engine/zozoviriroduva.h"

#include <bit>
#include <cstdio>

namespace {

constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

// Takes the low bytes of value, lowest first: 0x0102 over 2 bytes feeds 02, then 01. Shifting
// keeps the result independent of the machine's byte order.
void Mix(std::uint64_t& hash, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= kPrime;
    }
}

} // namespace

std::uint64_t StateHash(const TZozoviriRoduva* world)
{
    std::uint64_t hash = kOffsetBasis;
    if (!world)
        return hash;
    const DL_PARTICLE& all = world->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
        const TParticle* par = DL_PARTICLE::GetElement(p);
        for (double d : {par->pos.x, par->pos.y, par->vel.x, par->vel.y})
            Mix(hash, std::bit_cast<std::uint64_t>(d), 8);
        Mix(hash, static_cast<std::uint32_t>(par->health), 4);
    }
    return hash;
}

std::string HashText(std::uint64_t hash)
{
    // "0x", 16 digits and the closing null: 2 + 16 + 1 = 19.
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
    return text;
}
