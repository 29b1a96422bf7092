#pragma once
// An effect of a rule. Apply acts on the receiver on behalf of the sender
// (absent for a rule without selector) over time_diff seconds of game time.

#include <span>

class TAllPartnersChange;
class TParticle;
class TStateWriter;

class TChange {
public:
    TChange() = default;
    virtual ~TChange() = default;
    TChange(const TChange&) = delete;
    TChange& operator=(const TChange&) = delete;

    virtual void Evaluate() {}
    virtual bool IsDead() { return false; }
    virtual void Apply(TParticle* receiver, TParticle* sender, double time_diff);
    // True for a change that reads and writes nothing but its own receiver's
    // position, velocity, health and look (never its collision index, another
    // particle, a rule or a list). Such a change may run for many receivers
    // in a row before the rest of their rules.
    virtual bool Local() const { return false; }
    // Apply for each receiver in turn, without sender; a local change may
    // do it in one tight pass.
    virtual void ApplyToEach(std::span<TParticle* const> receivers, double time_diff);
    // The change's sweep over all partners at once, for a change that has
    // one (core/allpartnerschange.h); absent otherwise.
    virtual TAllPartnersChange* AllPartners() { return nullptr; }
    // Writes the change's kind and state (game/snapshot).
    virtual void Save(TStateWriter& w) const;
};
