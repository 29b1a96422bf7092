#pragma once
// Emitters put new particles into a group on behalf of a particle.

#include "core/group.h"
#include "core/particle.h"

class TStateReader;
class TStateWriter;

class TParticleEmitter {
public:
    explicit TParticleEmitter(TGroup* emit_into) : g_into(emit_into) {}
    virtual ~TParticleEmitter() = default;
    TParticleEmitter(const TParticleEmitter&) = delete;
    TParticleEmitter& operator=(const TParticleEmitter&) = delete;

    // par1 is the particle that is hit or emits, par2 the one that causes it.
    virtual TParticle* Emit(TParticle* par1, TParticle* par2);
    // Writes the emitter's kind and group (game/snapshot).
    virtual void Save(TStateWriter& w) const;

protected:
    TGroup* g_into;
};

// Sprays red drops from the point of impact, more the more wounded the
// particle is, and may stick a larger drop onto the wound. Only particles
// with HAS_BLOOD bleed. Returns the large drop, or nothing.
class TParticleEmitterBlood : public TParticleEmitter {
public:
    using TParticleEmitter::TParticleEmitter;
    explicit TParticleEmitterBlood(TStateReader& r);
    void Save(TStateWriter& w) const override;
    TParticle* Emit(TParticle* par1, TParticle* par2) override;
};
