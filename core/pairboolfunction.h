#pragma once
// A predicate over a partner (the receiver) and the object a rule runs for
// (the sender); a selector asks it about every partner it offers.

class TParticle;
class TStateWriter;

class TPairBoolFunction {
public:
    TPairBoolFunction() = default;
    virtual ~TPairBoolFunction() = default;
    TPairBoolFunction(const TPairBoolFunction&) = delete;
    TPairBoolFunction& operator=(const TPairBoolFunction&) = delete;

    virtual bool Value(TParticle* receiver, TParticle* sender);
    // Writes the predicate's kind and state (game/snapshot).
    virtual void Save(TStateWriter& w) const;
};
