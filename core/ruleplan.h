#pragma once
// A group's rules laid out once per update for the many objects that run
// them in that tick.
//
// Running a rule for an object asks what kind of rule it is: whether it has
// a condition to ask, a selector, changes that sweep. Those answers hold
// until the next update, so the plan finds them once: consecutive rules that
// always hold and act on their object alone become one flat list of changes,
// and consecutive rules whose changes sweep together over the same partners
// (the blasts of several ending bullets) become one run. Every object meets
// the same changes in the same order as in a rule-by-rule walk.

#include "core/particle.h"
#include "core/ruleholder.h"
#include "core/kindanswer.h"

#include <cstdint>
#include <span>
#include <vector>

class TRulePlan {
public:
    TRulePlan();

    // Lays out the rules as they stand after their holder's update.
    void Make(const DL_RULE& rules);
    // Every rule for one object, as TRuleHolder::ApplyRules runs them; rules
    // added since Make run after the plan, each alone.
    void Run(const DL_RULE& rules, TParticle* sender, double time_diff) const;

    // Batching. When every flat change is local and every other rule asks
    // only about time and kind, an object that no other rule admits is
    // touched by its flat changes alone, and nobody else is touched by them:
    // a row of such objects may take each flat change in one pass, as long
    // as the row is done before the next object that some rule admits.
    bool Batches() const { return batches; }
    // Whether no rule but the flat changes acts for this object (and no rule
    // was added since Make).
    // Only when the plan batches: the answer then depends on the sender's
    // collision index alone.
    bool OnlyChangesFor(const DL_RULE& rules, TParticle* sender)
    {
        if (last ? last->next : rules.First())
            return false;
        if (last_answer.Knows(sender->col_index))
            return last_answer.Answer();
        for (TRule* rule : others)
            if (rule->Admits(sender))
                return last_answer.Remember(sender->col_index, false);
        return last_answer.Remember(sender->col_index, true);
    }
    // The flat changes, each in one pass over the objects, in plan order.
    void RunChanges(std::span<TParticle* const> senders, double time_diff) const;

private:
    enum class TKind : std::uint8_t {
        CHANGES,  // changes[begin, begin + count) on the object itself
        RULE,     // the rule at node, alone
        RUN,      // count rules from node on, in one sweep
    };
    struct TStep {
        TKind kind;
        std::uint32_t begin;
        std::uint32_t count;
        DL_RULE::Node* node;
    };

    bool Batchable() const;

    std::vector<TStep> steps;
    std::vector<TChange*> changes;
    std::vector<TRule*> others;  // the rules outside the flat changes
    const DL_RULE::Node* last = nullptr;  // the last rule laid out
    bool batches = false;
    TKindAnswer last_answer;  // OnlyChangesFor's
};
