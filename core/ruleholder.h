#pragma once
// An object that carries rules: particles, groups and the particle system.
//
// Once per tick UpdateRules advances the rules, frees the dead ones and
// measures the game time since the previous update; ApplyRules then
// runs every rule for one object with that time step.

#include "core/deletionlist.h"
#include "core/clockmark.h"
#include "core/worldcontext.h"
#include "core/rule.h"

#include <memory>

using DL_RULE = TDeletionList<TRule>;

class TRuleHolder {
public:
    // now: the game's time, from which the first update measures.
    explicit TRuleHolder(std::int32_t now) : t(now) {}
    virtual ~TRuleHolder() = default;
    TRuleHolder(const TRuleHolder&) = delete;
    TRuleHolder& operator=(const TRuleHolder&) = delete;

    // The game whose rules these are.
    virtual TWorldContext& Context() const = 0;

    // Takes ownership, and counts the rule among the game's; an absent rule
    // is ignored.
    void AddRule(std::unique_ptr<TRule> a1)
    {
        if (!a1)
            return;
        ++Context().rules_made;
        rules.Add(std::move(a1));
    }
    // has_senders: whether any object will run the rules before the next
    // update; without one, the rules' selectors need not gather partners.
    void UpdateRules(const TWorldContext& world, bool has_senders = true)
    {
        // Most particles carry no rules of their own: only the clock runs.
        if (!rules.Empty())
            AdvanceRules(world, has_senders);
        // Whole milliseconds: most particles have no rule to hand the
        // seconds to, and a division for each of them every tick shows.
        step_ms = t.LapMs(world.clock);
    }
    void ApplyRules(TParticle* sender)
    {
        // No game time passed: no rule runs, and no condition is even asked.
        if (!rules.Empty() && step_ms != 0)
            RunRules(sender);
    }

    // Seconds of game time measured at the last update.
    double TimeDiff() const { return step_ms / 1000.0; }
    const DL_RULE& Rules() const { return rules; }

    // The clock's mark and the step it measured last, as a saved game keeps
    // them (game/snapshot), and putting them back.
    std::int32_t ClockMark() const { return t.Mark(); }
    std::int32_t StepMs() const { return step_ms; }
    void RestoreClock(std::int32_t mark, std::int32_t step)
    {
        t.MarkAt(mark);
        step_ms = step;
    }

protected:
    DL_RULE rules;
    TClockMark t;
    std::int32_t step_ms = 0;

private:
    void AdvanceRules(const TWorldContext& world, bool has_senders);
    void RunRules(TParticle* sender);
};
