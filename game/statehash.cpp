#include "game/statehash.h"

#include "core/random.h"
#include "core/particleworld.h"
#include "core/worldcontext.h"
#include "game/world.h"

#include <bit>
#include <cstdio>

namespace {

__extension__ using u128 = unsigned __int128;

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

std::uint64_t Bits(std::int32_t value)
{
    // Going through 32 unsigned bits avoids sign extension: -1 becomes 0x00000000ffffffff, so the
    // upper half is clear and two such values can be packed into one word.
    return static_cast<std::uint32_t>(value);
}

// Two words folded into one: both halves of the 128-bit product of the
// words, each first spread by its own odd constant. A change in any bit of
// either word reaches most bits of the result, at one multiplication for
// two words; a particle's pairs are folded side by side and only then into
// the running hash, which keeps the hash under a fiftieth of a tick
// (bench/hashbench.cpp).
std::uint64_t Fold(std::uint64_t a, std::uint64_t b)
{
    // One factor has to be widened before the multiplication; a plain 64-bit product would lose
    // the upper half.
    const u128 product = static_cast<u128>(a ^ 0xa0761d6478bd642fULL) * (b ^ 0xe7037ed1a0b428dbULL);
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

class THasher {
public:
    void Add(std::uint64_t a, std::uint64_t b) { hash = Fold(hash ^ a, b); }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 0x8ebc6af09c88c6e3ULL;
};

void AddParticles(THasher& h, const TParticleWorld& world)
{
    const DL_PARTICLE& all = world.GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
        const TParticle* par = DL_PARTICLE::GetElement(p);
        const std::int32_t shape = par->pattern ? par->pattern->ID() : 0;
        const std::uint64_t kind = Bits(par->col_index) << 32 | Bits(shape);
        const std::uint64_t position = Fold(Bits(par->pos.x), Bits(par->pos.y));
        const std::uint64_t velocity = Fold(Bits(par->vel.x), Bits(par->vel.y));
        h.Add(position, std::rotl(velocity, 32) ^ Fold(kind, Bits(par->health)));
    }
}

void AddPlayers(const TGameState& game, THasher& h)
{
    for (std::int32_t i = 0; i < game.player_count; ++i) {
        const TPlayer* player = game.Player(i);
        if (!player) {
            // An empty seat still moves the hash on, so a player missing from seat 0 can be told
            // from one missing from seat 1.
            h.Add(0, 0);
            continue;
        }
        h.Add(1, Bits(player->weapon_id));
        h.Add(Bits(player->rot), Bits(player->reload));
    }
}

} // namespace

std::uint64_t StateHash(const TGameState& game)
{
    THasher h;
    if (game.world) {
        AddParticles(h, *game.world);
        AddPlayers(game, h);
    }
    const std::array<std::uint64_t, 4> random = game.context.random.State();
    h.Add(random[0], random[1]);
    h.Add(random[2], random[3]);
    h.Add(Bits(game.context.clock), 0);
    return h.Value();
}

TStateParts StateHashParts(const TGameState& game)
{
    std::array<THasher, STATE_PARTS.size()> h;
    h[0].Add(Bits(game.context.clock), 0);
    const std::array<std::uint64_t, 4> random = game.context.random.State();
    h[1].Add(random[0], random[1]);
    h[1].Add(random[2], random[3]);
    if (game.world) {
        AddPlayers(game, h[2]);
        const DL_PARTICLE& all = game.world->GetParticleDelList();
        for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
            const TParticle* par = DL_PARTICLE::GetElement(p);
            const std::int32_t shape = par->pattern ? par->pattern->ID() : 0;
            h[3].Add(Bits(par->pos.x), Bits(par->pos.y));
            h[4].Add(Bits(par->vel.x), Bits(par->vel.y));
            h[5].Add(Bits(par->col_index) << 32 | Bits(shape), Bits(par->health));
        }
    }
    TStateParts parts{};
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = h[i].Value();
    return parts;
}

std::uint64_t FoldHash(std::uint64_t run, std::uint64_t hash)
{
    return Fold(run, hash);
}

std::string HashText(std::uint64_t hash)
{
    // Two characters for "0x", 16 digits and the closing zero; a hash of 0x2a comes out as
    // 0x000000000000002a.
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
    return text;
}
