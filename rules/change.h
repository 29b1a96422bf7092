#pragma once
// An effect of a rule. Apply acts on the receiver on behalf of the sender
// (absent for a rule without selector) over time_diff seconds of game time.

class TAllPartnersChange;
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
    // The change's sweep over all partners at once, for a change that has
    // one (rules/allpartnerschange.h); absent otherwise.
    virtual TAllPartnersChange* AllPartners() { return nullptr; }
};
