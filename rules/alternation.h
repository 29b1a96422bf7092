#pragma once
// A rule: a condition, an optional selector naming partners, and up to five
// changes. Without a selector the rule acts on the object it runs for; with
// one, that object is the sender and every partner a receiver.

#include "engine/deletionlist.h"
#include "rules/allpartnerschange.h"
#include "rules/boolfunction.h"
#include "rules/change.h"
#include "rules/selector.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

using DL_CHANGE = TDeletionList<TChange>;

class TAlternation {
public:
    // An absent condition becomes TBoolTrue. A rule given no change at all is
    // dead from the start and is freed at its manager's next update.
    TAlternation(std::unique_ptr<TBoolFunction> bool_fn, std::unique_ptr<TSelector> sele_cl,
                 std::unique_ptr<TChange> ch1 = nullptr, std::unique_ptr<TChange> ch2 = nullptr,
                 std::unique_ptr<TChange> ch3 = nullptr, std::unique_ptr<TChange> ch4 = nullptr,
                 std::unique_ptr<TChange> ch5 = nullptr);
    ~TAlternation();
    TAlternation(const TAlternation&) = delete;
    TAlternation& operator=(const TAlternation&) = delete;

    // Runs the rule for one object.
    void Execute(TParticle* sender, double time_diff)
    {
        if (!Admits(sender))
            return;
        // Most rules act on their object alone (the motion of every
        // particle): those skip the partner machinery of Act.
        if (sel)
            Act(sender, time_diff);
        else
            ApplyTo(sender, nullptr, time_diff);
    }
    // Whether the rule acts for this object: its parts are there and its
    // condition holds (the condition is asked).
    bool Admits(TParticle* sender)
    {
        if (!dlch || (!sender && !sel))
            return false;
        return unconditional || bfn->Value(sender);
    }
    // The rule's changes for an object it admits.
    void Act(TParticle* sender, double time_diff);
    // The rule's one change, when it may act on all partners in one sweep: a
    // selector that offers its partners as a slot mask, no pair predicate,
    // a single change that has a sweep. Absent otherwise.
    TAllPartnersChange* SweepChange() const { return sweep; }
    const TSlotMask* Partners() const { return sel ? sel->SlotMask() : nullptr; }
    // Runs consecutive rules whose changes sweep together over the same
    // partners (see TRulePlan), as if each ran in turn.
    static void ExecuteTogether(std::span<TAlternation* const> rules, TParticle* sender, double time_diff);
    // Every change once, in order, on one receiver.
    void ApplyTo(TParticle* receiver, TParticle* sender, double time_diff)
    {
        for (std::size_t i = 0; i < change_count; ++i)
            changes[i]->Apply(receiver, sender, time_diff);
    }
    // Advances changes, condition and selector once per manager update. When
    // no object will run the rule before the next update (its manager has
    // none), the selector need not gather partners.
    void Evaluate(const TWorldContext& world, bool partners_wanted = true);
    // The manager's update of the rule: a rule whose condition or selector
    // has died at the game's time is dead from then on; any other is
    // evaluated.
    void Update(const TWorldContext& world, bool partners_wanted)
    {
        died = died || (bfn && bfn->IsDead(world)) || (sel && sel->IsDead(world));
        if (!IsDead())
            Evaluate(world, partners_wanted);
    }
    // Dead: its condition or selector died at its last update, or it has
    // nothing left to change. Its manager frees it.
    bool IsDead() const { return died || !bfn || !dlch || dlch->Empty(); }

    // The changes in order, as of the last evaluation.
    std::span<TChange* const> LiveChanges() const { return std::span(changes.data(), change_count); }
    // Whether the condition holds for every object at every time.
    bool Unconditional() const { return unconditional; }

    TBoolFunction* Condition() const { return bfn.get(); }
    TSelector* Selector() const { return sel.get(); }
    const DL_CHANGE* Changes() const { return dlch.get(); }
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
    std::unique_ptr<DL_CHANGE> dlch;
    std::unique_ptr<TSelector> sel;
    std::unique_ptr<TBoolFunction> bfn;
};
