#pragma once
// A change that can act on all partners of a snapshot at once.
//
// A rule whose one change offers this, over a selector whose partners do not
// depend on the sender and need no pair predicate, sweeps its partners in
// one loop (core/sweep.h) instead of applying the change partner by
// partner; the results are the very same bits.

#include "core/slotmask.h"

#include <span>

class TParticle;

class TAllPartnersChange {
public:
    virtual ~TAllPartnersChange() = default;

    // Whether this change and other, of consecutive rules over the same
    // partners, can share the work of one sweep.
    virtual bool SweepsWith(const TAllPartnersChange& other) const = 0;
    // Sweeps changes (this one first, each sweeping with it) over every
    // partner in the mask but the sender, with exactly the results of
    // applying them one after another, partner by partner.
    virtual void ApplyToAllTogether(std::span<TAllPartnersChange* const> changes, const TSlotMask& partners,
                                    TParticle* sender, double time_diff) = 0;

    // This change alone over every partner but the sender.
    void ApplyToAll(const TSlotMask& partners, TParticle* sender, double time_diff)
    {
        TAllPartnersChange* self = this;
        ApplyToAllTogether(std::span(&self, 1), partners, sender, time_diff);
    }
};
