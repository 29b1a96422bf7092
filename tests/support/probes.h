#pragma once
// Small rule parts and particles that record what the engine does to them.

#include "core/particle.h"
#include "core/boolfunction.h"
#include "core/change.h"
#include "core/pairboolfunction.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One entry per Apply: which change ran, on whom, for whom, over what time.
struct ApplyRecord {
    std::string tag;
    TParticle* receiver;
    TParticle* sender;
    double time_diff;
    bool operator==(const ApplyRecord&) const = default;
};

using ApplyLog = std::vector<ApplyRecord>;

class RecordingChange : public TChange {
public:
    RecordingChange(ApplyLog& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override
    {
        log.push_back({tag, receiver, sender, time_diff});
    }

private:
    ApplyLog& log;
    std::string tag;
};

// Counts its own destruction, so a test can see that something was freed
// exactly once.
struct DestroyCounter {
    int* count;
    explicit DestroyCounter(int* c) : count(c) {}
    ~DestroyCounter()
    {
        if (count)
            ++*count;
    }
    DestroyCounter(const DestroyCounter&) = delete;
    DestroyCounter& operator=(const DestroyCounter&) = delete;
};

class CountedChange : public TChange, DestroyCounter {
public:
    explicit CountedChange(int* destroyed) : DestroyCounter(destroyed) {}
};

class CountedCondition : public TBoolFunction, DestroyCounter {
public:
    explicit CountedCondition(int* destroyed, int* asked = nullptr, int* evaluated = nullptr)
        : DestroyCounter(destroyed), asked(asked), evaluated(evaluated)
    {
    }
    void Evaluate(const TWorldContext&) override
    {
        if (evaluated)
            ++*evaluated;
    }
    bool Value(TParticle*) override
    {
        if (asked)
            ++*asked;
        return true;
    }
    bool dead = false;
    bool IsDead(const TWorldContext&) override { return dead; }

private:
    int* asked;
    int* evaluated;
};

class CountedPair : public TPairBoolFunction, DestroyCounter {
public:
    explicit CountedPair(int* destroyed) : DestroyCounter(destroyed) {}
};

class CountedParticle : public TParticle, DestroyCounter {
public:
    CountedParticle(TWorldContext& world, int* destroyed) : TParticle(world), DestroyCounter(destroyed) {}
};

// Kills its receiver when applied.
class KillChange : public TChange {
public:
    void Apply(TParticle* receiver, TParticle*, double) override { receiver->KillMe(); }
};

// Builds a rule from a condition, a selector and changes, any of them absent.
template <class... Changes>
std::unique_ptr<TRule> MakeRule(std::unique_ptr<TBoolFunction> cond, std::unique_ptr<TSelector> sel,
                                Changes&&... changes)
{
    return std::make_unique<TRule>(std::move(cond), std::move(sel), std::forward<Changes>(changes)...);
}
