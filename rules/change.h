#pragma once
// An effect of a rule. Apply acts on the receiver on behalf of the sender
// (absent for a rule without selector) over time_diff seconds of game time.

#include "rules/slotmask.h"

#include <span>

class TParticle;

class TChange {
public:
    TChange() = default;
    virtual ~TChange() = default;
    TChange(const TChange&) = delete;
    TChange& operator=(const TChange&) = delete;

    virtual void Evaluate() {}
    virtual bool IsDead() { return false; }
    virtual void Apply(TParticle* receiver, TParticle* sender, double time_diff);
    // Applies the change to every partner in the mask but the sender, with
    // exactly the results of Apply partner by partner; false when the change
    // has no such sweep and must be applied partner by partner.
    virtual bool ApplyToAll(const TSlotMask& partners, TParticle* sender, double time_diff);
    // Whether this change and other, of consecutive rules over the same
    // partners, can share the work of one sweep.
    virtual bool SweepsWith(const TChange& other) const;
    // Sweeps changes (this one first, each sweeping with it) over the same
    // partners, with exactly the results of sweeping them one after another.
    virtual void ApplyToAllTogether(std::span<TChange* const> changes, const TSlotMask& partners, TParticle* sender,
                                    double time_diff);
};
