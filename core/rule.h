#pragma once
// A rule: a condition, an optional selector naming partners, and up to five
// changes. Without a selector the rule acts on the object it runs for; with
// one, that object is the sender and every partner a receiver.

#include "core/deletionlist.h"
#include "core/allpartnerschange.h"
#include "core/boolfunction.h"
#include "core/change.h"
#include "core/selector.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

using DL_CHANGE = TDeletionList<TChange>;

class TRule {
public:
    // An absent condition becomes TBoolTrue. A rule given no change at all is
    // dead from the start and is freed at its holder's next update.
    TRule(std::unique_ptr<TBoolFunction> bool_fn, std::unique_ptr<TSelector> partner_selector,
          std::unique_ptr<TChange> ch1 = nullptr, std::unique_ptr<TChange> ch2 = nullptr,
          std::unique_ptr<TChange> ch3 = nullptr, std::unique_ptr<TChange> ch4 = nullptr,
          std::unique_ptr<TChange> ch5 = nullptr);
    ~TRule();
    TRule(const TRule&) = delete;
    TRule& operator=(const TRule&) = delete;

    // Runs the rule for one object.
    void Execute(TParticle* sender, double time_diff)
    {
        if (!Admits(sender))
            return;
        // Most rules act on their object alone (the motion of every
        // particle): those skip the partner machinery of Act.
        if (selector)
            Act(sender, time_diff);
        else
            ApplyTo(sender, nullptr, time_diff);
    }
    // Whether the rule acts for this object: its parts are there and its
    // condition holds (the condition is asked).
    bool Admits(TParticle* sender)
    {
        if (!change_list || (!sender && !selector))
            return false;
        return unconditional || condition->Value(sender);
    }
    // The rule's changes for an object it admits.
    void Act(TParticle* sender, double time_diff);
    // The rule's one change, when it may act on all partners in one sweep: a
    // selector that offers its partners as a slot mask, no pair predicate,
    // a single change that has a sweep. Absent otherwise.
    TAllPartnersChange* SweepChange() const { return sweep; }
    const TSlotMask* Partners() const { return selector ? selector->SlotMask() : nullptr; }
    // Runs consecutive rules whose changes sweep together over the same
    // partners (see TRulePlan), as if each ran in turn.
    static void ExecuteTogether(std::span<TRule* const> rules, TParticle* sender, double time_diff);
    // Every change once, in order, on one receiver.
    void ApplyTo(TParticle* receiver, TParticle* sender, double time_diff)
    {
        for (std::size_t i = 0; i < change_count; ++i)
            changes[i]->Apply(receiver, sender, time_diff);
    }
    // Advances changes, condition and selector once per holder update. When
    // no object will run the rule before the next update (its holder has
    // none), the selector need not gather partners.
    void Evaluate(const TWorldContext& world, bool partners_wanted = true);
    // The holder's update of the rule: a rule whose condition or selector
    // has died at the game's time is dead from then on; any other is
    // evaluated.
    void Update(const TWorldContext& world, bool partners_wanted)
    {
        died = died || (condition && condition->IsDead(world)) || (selector && selector->IsDead(world));
        if (!IsDead())
            Evaluate(world, partners_wanted);
    }
    // Dead: its condition or selector died at its last update, or it has
    // nothing left to change. Its holder frees it.
    bool IsDead() const { return died || !condition || !change_list || change_list->Empty(); }

    // The changes in order, as of the last evaluation.
    std::span<TChange* const> LiveChanges() const { return std::span(changes.data(), change_count); }
    // Whether the condition holds for every object at every time.
    bool Unconditional() const { return unconditional; }

    TBoolFunction* Condition() const { return condition.get(); }
    TSelector* Selector() const { return selector.get(); }
    const DL_CHANGE* Changes() const { return change_list.get(); }
    // The condition, the selector or none, the count of changes and each
    // change (game/snapshot).
    void Save(TStateWriter& w) const;

private:
    // Reads the changes and the sweep off the list; the list only changes
    // when the rule is evaluated.
    void CacheChanges();

    // The live changes in order and the sweep, as CacheChanges found them:
    // the per-object walk of every tick reads these instead of the list.
    std::array<TChange*, 5> changes{};
    std::size_t change_count = 0;
    bool died = false;
    TAllPartnersChange* sweep = nullptr;
    bool unconditional = false;  // the condition always holds

    // Declared in reverse, so that they are freed in the order condition,
    // selector, changes.
    std::unique_ptr<DL_CHANGE> change_list;
    std::unique_ptr<TSelector> selector;
    std::unique_ptr<TBoolFunction> condition;
};
