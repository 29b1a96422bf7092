/*
 * Turns a rule list into steps that can be replayed cheaply for many objects. Make walks the list
 * once and fills steps, changes and others; Run replays the steps for one sender, while RunChanges
 * takes only the flat ones for a row of senders. The plan keeps raw pointers to rules, list nodes
 * and changes, so these must stay alive and in place until the next Make.
 */
#include "core/ruleplan.h"

#include "core/sweep.h"

#include <array>
#include <cassert>
#include <span>

namespace {

// Room for the rules of the particle system and of every group of a game
// with many blasts, so that laying them out does not allocate in play.
constexpr std::size_t kStepsReserved = 32;
constexpr std::size_t kChangesReserved = 64;

// Whether next sweeps with the run that rule starts.
bool SweepsWith(const TRule& rule, const TRule& next)
{
    // The first rule's sweep change is used unchecked, so callers must have found it present. The
    // partners themselves are compared, not their addresses.
    const TAllPartnersChange* other = next.SweepChange();
    return other && rule.SweepChange()->SweepsWith(*other) && *next.Partners() == *rule.Partners();
}

} // namespace

TRulePlan::TRulePlan()
{
    steps.reserve(kStepsReserved);
    changes.reserve(kChangesReserved);
    others.reserve(kStepsReserved);
}

void TRulePlan::Make(const DL_RULE& rules)
{
    steps.clear();
    changes.clear();
    others.clear();
    last = nullptr;
    for (auto* p = rules.First(); p; p = p->next) {
        const TRule* rule = DL_RULE::GetElement(p);
        if (rule->Unconditional() && !rule->Selector()) {
            // Neighbouring flat rules extend one step: rules with 2 and 1 live changes give begin
            // 0, count 3. Any other rule ends it, and the next flat step then begins at 3.
            if (steps.empty() || steps.back().kind != TKind::CHANGES)
                steps.push_back({TKind::CHANGES, static_cast<std::uint32_t>(changes.size()), 0, nullptr});
            for (TChange* c : rule->LiveChanges()) {
                changes.push_back(c);
                ++steps.back().count;
            }
        } else {
            auto* first = p;
            std::uint32_t count = 1;
            others.push_back(DL_RULE::GetElement(p));
            if (rule->SweepChange())
                for (; p->next && count < SWEEP_RUN_MAX && SweepsWith(*rule, *DL_RULE::GetElement(p->next));
                     p = p->next) {
                    others.push_back(DL_RULE::GetElement(p->next));
                    ++count;
                }
            steps.push_back({count == 1 ? TKind::RULE : TKind::RUN, 0, count, first});
        }
        last = p;
    }
    batches = Batchable();
    // The remembered answer came from the previous rules and must not outlive them.
    last_answer.Forget();
}

bool TRulePlan::Batchable() const
{
    for (const TRule* rule : others)
        if (!rule->Condition()->KindOnly())
            return false;
    for (const TChange* change : changes)
        if (!change->Local())
            return false;
    return !changes.empty();
}

void TRulePlan::RunChanges(std::span<TParticle* const> senders, double time_diff) const
{
    if (senders.empty())
        return;
    for (const TStep& step : steps)
        if (step.kind == TKind::CHANGES)
            for (std::uint32_t i = step.begin; i < step.begin + step.count; ++i)
                changes[i]->ApplyToEach(senders, time_diff);
}

void TRulePlan::Run(const DL_RULE& rules, TParticle* sender, double time_diff) const
{
    // A rule without sender and selector does nothing; the flat changes
    // rely on there being a sender.
    assert(sender);
    for (const TStep& step : steps) {
        switch (step.kind) {
        case TKind::CHANGES:
            for (std::uint32_t i = step.begin; i < step.begin + step.count; ++i)
                changes[i]->Apply(sender, nullptr, time_diff);
            break;
        case TKind::RULE:
            DL_RULE::GetElement(step.node)->Execute(sender, time_diff);
            break;
        case TKind::RUN: {
            // Only the first step.count entries are set; Make's limit on a run keeps them within
            // the array.
            std::array<TRule*, SWEEP_RUN_MAX> run;
            auto* p = step.node;
            for (std::uint32_t i = 0; i < step.count; ++i, p = p->next)
                run[i] = DL_RULE::GetElement(p);
            TRule::ExecuteTogether(std::span(run.data(), step.count), sender, time_diff);
            break;
        }
        }
    }
    // A null last means that Make found no rules, so whatever the list holds now is new.
    for (auto* p = last ? last->next : rules.First(); p; p = p->next)
        DL_RULE::GetElement(p)->Execute(sender, time_diff);
}
