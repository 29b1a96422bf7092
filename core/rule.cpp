/*
 * Applies a rule's changes to its sender, to partners walked one by one, or to all partners in one
 * sweep. Evaluate refreshes the cached changes and the choice of sweep once per update, and the
 * calls for each object then read only that cache. ExecuteTogether merges the sweeps of several
 * rules into one call.
 */
#include "core/rule.h"

#include "core/sweep.h"

#include <array>
#include <cassert>

TRule::TRule(std::unique_ptr<TBoolFunction> bool_fn, std::unique_ptr<TSelector> partner_selector,
             std::unique_ptr<TChange> ch1, std::unique_ptr<TChange> ch2,
             std::unique_ptr<TChange> ch3, std::unique_ptr<TChange> ch4,
             std::unique_ptr<TChange> ch5)
    : selector(std::move(partner_selector)), condition(bool_fn ? std::move(bool_fn) : std::make_unique<TBoolTrue>())
{
    unconditional = condition->AlwaysTrue();
    // With no change given the list stays null, which is what makes Admits refuse and IsDead hold.
    if (ch1 || ch2 || ch3 || ch4 || ch5) {
        change_list = std::make_unique<DL_CHANGE>();
        change_list->Add(std::move(ch1));
        change_list->Add(std::move(ch2));
        change_list->Add(std::move(ch3));
        change_list->Add(std::move(ch4));
        change_list->Add(std::move(ch5));
    }
    CacheChanges();
}

TRule::~TRule() = default;

void TRule::CacheChanges()
{
    change_count = 0;
    if (change_list)
        for (auto* p = change_list->First(); p; DL_CHANGE::Next(p))
            changes[change_count++] = DL_CHANGE::GetElement(p);
    sweep = nullptr;
    // With two changes, each partner takes both before the next partner is touched, an order that
    // one sweep per change would not keep.
    if (selector && !selector->PairFn() && selector->SlotMask() && change_count == 1)
        sweep = changes[0]->AllPartners();
}

void TRule::ExecuteTogether(std::span<TRule* const> rules, TParticle* sender, double time_diff)
{
    assert(rules.size() <= SWEEP_RUN_MAX);
    std::array<TAllPartnersChange*, SWEEP_RUN_MAX> changes;
    std::size_t count = 0;
    for (TRule* rule : rules)
        if (rule->Admits(sender))
            changes[count++] = rule->SweepChange();
    // The mask comes from the first rule even if that rule was not admitted, so all rules passed
    // must share partners. With the second of three refused, changes holds the first and third and
    // count is 2. Every condition has been asked before any change acts.
    if (count > 0)
        changes[0]->ApplyToAllTogether(std::span(changes.data(), count), *rules[0]->Partners(), sender, time_diff);
}

void TRule::Act(TParticle* sender, double time_diff)
{
    if (!selector) {
        ApplyTo(sender, nullptr, time_diff);
        return;
    }
    TPairBoolFunction* pair_fn = selector->PairFn();
    // A single change over partners that do not depend on the sender can
    // sweep them all at once; each partner sees the same arithmetic.
    if (sweep) {
        // Select and First are not called here, so a selector that builds its list in First is
        // spared that work.
        sweep->ApplyToAll(*selector->SlotMask(), sender, time_diff);
        return;
    }
    selector->Select(sender);
    TLE_POINTER* position = selector->First();
    while (position) {
        TParticle* partner = TSelector::GetElement(position);
        // The sender is ruled out before the pair predicate is asked, so the predicate never sees
        // a particle paired with itself.
        if (partner != sender && (!pair_fn || pair_fn->Value(partner, sender)))
            ApplyTo(partner, sender, time_diff);
        selector->Next(position);
    }
    selector->Deselect();
}

void TRule::Evaluate(const TWorldContext& world, bool partners_wanted)
{
    if (change_list) {
        change_list->Update();
        // The update may alter the list, so the cached pointers are read anew before any object
        // runs the rule.
        CacheChanges();
    }
    if (condition)
        condition->Evaluate(world);
    if (selector) {
        if (partners_wanted)
            selector->Evaluate(world);
        else
            selector->EvaluateUnused(world);
    }
}

