#pragma once
// The one kind of thing in the arena. Players, bullets, obstacles, explosion
// debris, blood and gravity wells are all particles that differ only in their
// shape, numbers, flags and rules.
//
// A particle is a rule holder: it carries its own rules and clock
// and runs them on itself once per tick. It is dead once its health is 0 or
// less; it then stays allocated until the particle system's next cleanup.

#include "core/particlelink.h"
#include "core/pattern.h"
#include "core/vector2.h"
#include "core/ruleholder.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

class TGroup;
struct TWorldContext;

enum class TParticleFlags : std::uint32_t {
    STATIC = 0,      // the movement step leaves the particle where it is
    INVINCIBLE = 1,  // reserved
    HIGHLIGHT = 2,   // reserved
    HAS_BLOOD = 3,   // bleeds when hit
};

// A set of TParticleFlags, flag n in bit n.
class TParticleFlagSet {
public:
    TParticleFlagSet() = default;
    TParticleFlagSet(std::initializer_list<TParticleFlags> flags)
    {
        for (auto f : flags)
            Include(f);
    }
    bool Has(TParticleFlags f) const { return (bits >> static_cast<std::uint32_t>(f)) & 1u; }
    void Include(TParticleFlags f) { bits |= 1u << static_cast<std::uint32_t>(f); }
    void Exclude(TParticleFlags f) { bits &= ~(1u << static_cast<std::uint32_t>(f)); }
    bool Empty() const { return bits == 0; }
    std::uint32_t Bits() const { return bits; }

private:
    std::uint32_t bits = 0;
};

// Aligned to a cache line, with what every tick reads of every particle
// (health, kind, slot, clock, whether it has rules) in its first line: the
// engine walks all particles several times a tick.
class alignas(64) TParticle : public TRuleHolder {
    // Declared first: pos and vel refer to it.
    std::int32_t slot;

public:
    std::int32_t health = 100;
    // Position and velocity live in the particle's slot of TKinematics.
    TVector2& pos;
    TVector2& vel;

private:
    // Beside the references to the store, which every tick's evaluation
    // reads with it: the game's clock comes through here.
    TWorldContext* context;

public:
    std::int32_t col_index = 0;
    TParticleFlagSet flags;
    TParticleLink parent;
    double weight = 1.0;
    std::unique_ptr<TPattern> pattern;

    // A particle of the game whose context world is, at (0, 0); its clock
    // starts at the game's time, its slot comes from the game's store.
    explicit TParticle(TWorldContext& world);
    // Places the particle at (x, y) with the shape pat, whose outline then
    // takes its fill colour.
    TParticle(TWorldContext& world, double x, double y, std::unique_ptr<TPattern> pat);
    ~TParticle() override;

    bool IsDead() const { return health <= 0; }
    void KillMe() { health = -1; }
    // No lower bound; a negative x heals.
    void HurtMe(std::int32_t x) { health -= x; }
    // One tick of the particle's own rules.
    void Evaluate()
    {
        if (parent && parent->IsDead())
            parent = nullptr;
        UpdateRules(*context);
        ApplyRules(this);
    }
    virtual void Draw(TCanvas& img);

    // The group at the top of the particle's chain of groups (the particle
    // system), which owns it; absent until the particle is added.
    TGroup* Owner() const { return owner; }
    // The particle's slot in TKinematics.
    std::int32_t Slot() const { return slot; }

    // The game the particle belongs to.
    TWorldContext& Context() const override { return *context; }

private:
    friend class TGroup;
    friend class TParticleLink;

    TGroup* owner = nullptr;
    TParticleLink* links = nullptr;  // every link that points here
};
