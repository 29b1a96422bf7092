/*
 * Runs one rule, or a run of rules, for a sender. Evaluate brings the changes, condition and
 * selector up to date and refreshes the cached changes; until the next Evaluate, Act and
 * ExecuteTogether work from that cache. Partners are reached either by one sweep over the slot
 * mask or by walking the selector.
 */
#include "rules/alternation.h"

#include "engine/sweep.h"

#include <array>
#include <cassert>

TAlternation::TAlternation(std::unique_ptr<TBoolFunction> bool_fn, std::unique_ptr<TSelector> sele_cl,
                           std::unique_ptr<TChange> ch1, std::unique_ptr<TChange> ch2,
                           std::unique_ptr<TChange> ch3, std::unique_ptr<TChange> ch4,
                           std::unique_ptr<TChange> ch5)
    : sel(std::move(sele_cl)), bfn(bool_fn ? std::move(bool_fn) : std::make_unique<TBoolTrue>())
{
    unconditional = bfn->AlwaysTrue();
    if (ch1 || ch2 || ch3 || ch4 || ch5) {
        dlch = std::make_unique<DL_CHANGE>();
        dlch->Add(std::move(ch1));
        dlch->Add(std::move(ch2));
        dlch->Add(std::move(ch3));
        dlch->Add(std::move(ch4));
        dlch->Add(std::move(ch5));
    }
    CacheChanges();
}

TAlternation::~TAlternation() = default;

void TAlternation::CacheChanges()
{
    change_count = 0;
    if (dlch)
        for (auto* p = dlch->First(); p; DL_CHANGE::Next(p))
            changes[change_count++] = DL_CHANGE::GetElement(p);
    sweep = nullptr;
    // A pair predicate must be asked partner by partner, and several changes must each finish on
    // one partner before the next, so either rules the sweep out.
    if (sel && !sel->PairFn() && sel->SlotMask() && change_count == 1)
        sweep = changes[0]->AllPartners();
}

void TAlternation::ExecuteTogether(std::span<TAlternation* const> rules, TParticle* sender, double time_diff)
{
    assert(rules.size() <= SWEEP_RUN_MAX);
    std::array<TAllPartnersChange*, SWEEP_RUN_MAX> changes;
    std::size_t count = 0;
    // Every condition is asked before the first change runs, so the result matches running in turn
    // only if no change here can alter a later rule's answer.
    for (TAlternation* rule : rules)
        if (rule->Admits(sender))
            changes[count++] = rule->SweepChange();
    if (count > 0)
        changes[0]->ApplyToAllTogether(std::span(changes.data(), count), *rules[0]->Partners(), sender, time_diff);
}

void TAlternation::Act(TParticle* sender, double time_diff)
{
    if (!sel) {
        ApplyTo(sender, nullptr, time_diff);
        return;
    }
    TPairBoolFunction* pair_fn = sel->PairFn();
    // A single change over partners that do not depend on the sender can
    // sweep them all at once; each partner sees the same arithmetic.
    if (sweep) {
        sweep->ApplyToAll(*sel->SlotMask(), sender, time_diff);
        return;
    }
    sel->Select(sender);
    TLE_POINTER* position = sel->First();
    while (position) {
        TParticle* partner = TSelector::GetElement(position);
        // The sender is skipped here whatever the selector offers.
        if (partner != sender && (!pair_fn || pair_fn->Value(partner, sender)))
            ApplyTo(partner, sender, time_diff);
        sel->Next(position);
    }
    sel->Deselect();
}

void TAlternation::Evaluate(const TWorldContext& world, bool partners_wanted)
{
    if (dlch) {
        dlch->Update();
        // The update may alter the list, so the cached pointers must be read again before the rule
        // next runs.
        CacheChanges();
    }
    if (bfn)
        bfn->Evaluate(world);
    if (sel) {
        if (partners_wanted)
            sel->Evaluate(world);
        else
            sel->EvaluateUnused(world);
    }
}

