#pragma once
// A rule's condition. It is asked about the object the rule runs for (the
// sender), advanced once per update of the rule's holder, and may die, which
// ends its rule.

class TParticle;
struct TWorldContext;
class TStateWriter;

class TBoolFunction {
public:
    TBoolFunction() = default;
    virtual ~TBoolFunction() = default;
    TBoolFunction(const TBoolFunction&) = delete;
    TBoolFunction& operator=(const TBoolFunction&) = delete;

    virtual void Evaluate(const TWorldContext&) {}
    virtual bool IsDead(const TWorldContext&) { return false; }
    virtual bool Value(TParticle* sender);
    // True for a condition that holds for every object at every time, which
    // a rule then need not ask.
    virtual bool AlwaysTrue() const { return false; }
    // True for a condition whose answer depends on nothing but the game time
    // and the sender's collision index, and which changes nothing when asked:
    // it may be asked before the sender's local changes (see TChange) run.
    virtual bool KindOnly() const { return false; }
    // Writes the condition's kind and state (game/snapshot); the loader
    // of game/snapshot_rules builds it back.
    virtual void Save(TStateWriter& w) const;
};

// Always true, never dead: the default condition of a rule.
class TBoolTrue final : public TBoolFunction {
public:
    bool AlwaysTrue() const override { return true; }
    bool KindOnly() const override { return true; }
    void Save(TStateWriter& w) const override;
};
