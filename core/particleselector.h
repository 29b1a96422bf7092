#pragma once
// The selectors the game's rules use.

#include "core/deletionlist.h"
#include "core/boolfunction.h"
#include "core/selector.h"

#include <memory>

// A selector whose partners do not depend on the sender: the list is built
// once per update of the owning rule holder and serves every sender of that
// tick; the sender is only remembered so that it is passed over.
class TSelectorStatic : public TSelector {
public:
    void Select(TParticle* sender) override;
    TLE_POINTER* First() override;
    void Next(TLE_POINTER*& position) override;
    void Deselect() override;

protected:
    using TSelector::TSelector;

    TParticle* sen = nullptr;
};

// Every living particle of the world's particle system that passes a
// condition, as a snapshot taken at each update. The condition is asked about
// each candidate particle; the pair predicate, if any, about each pair.
class TSelectorStaticBoolFn : public TSelectorStatic {
public:
    TSelectorStaticBoolFn(std::unique_ptr<TBoolFunction> bool_function,
                          std::unique_ptr<TPairBoolFunction> pair_function);
    ~TSelectorStaticBoolFn() override;

    void Evaluate(const TWorldContext& world) override;
    // The snapshot is the costly part of an update, one question per
    // particle of the world; a rule of an empty group has no use for it.
    void EvaluateUnused(const TWorldContext& world) override;
    bool IsDead(const TWorldContext& world) override;
    TLE_POINTER* First() override;
    const TSlotMask* SlotMask() const override { return &in_snapshot; }
    // The condition, then the pair predicate or none.
    void Save(TStateWriter& w) const override;

private:
    std::unique_ptr<TBoolFunction> condition;
    // The snapshot as a mask; the list of partners is made from it only
    // when a rule walks it, since sweeps need no list.
    TSlotMask in_snapshot;
    // The world's list of particles the snapshot was taken of (absent
    // without a world), in which the list of partners is made.
    const TDeletionList<TParticle>* all = nullptr;
    bool listed = false;
};
