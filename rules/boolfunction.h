#pragma once
// A rule's condition. It is asked about the object the rule runs for (the
// sender), advanced once per update of the rule's manager, and may die, which
// ends its rule.

class TParticle;

class TBoolFunction {
public:
    TBoolFunction() = default;
    virtual ~TBoolFunction() = default;
    TBoolFunction(const TBoolFunction&) = delete;
    TBoolFunction& operator=(const TBoolFunction&) = delete;

    virtual void Evaluate() {}
    virtual bool IsDead() { return false; }
    virtual bool Value(TParticle* sender);
};

// Always true, never dead: the default condition of a rule.
class TBoolTrue : public TBoolFunction {};
