#pragma once
// The source of a rule's partners.
//
// A rule drives it as: Select(sender); walk First / GetElement / Next until
// the position is absent; Deselect. The current partners always sit in llpo;
// they belong to the particle system, never to the selector.

#include "core/linkedlist.h"
#include "core/pairboolfunction.h"

#include "core/slotmask.h"

#include <memory>

class TStateWriter;
struct TWorldContext;

class TSelector {
public:
    explicit TSelector(std::unique_ptr<TPairBoolFunction> pair_function = nullptr);
    virtual ~TSelector();
    TSelector(const TSelector&) = delete;
    TSelector& operator=(const TSelector&) = delete;

    virtual void Evaluate(const TWorldContext& world);
    // Evaluate for an update after which nobody asks for partners (the
    // rule's holder has no object to run it for): a selector may then
    // leave its partners ungathered, but must hold no stale ones.
    virtual void EvaluateUnused(const TWorldContext& world) { Evaluate(world); }
    virtual bool IsDead(const TWorldContext& world);
    virtual void Select(TParticle* sender);
    virtual TLE_POINTER* First();
    virtual void Next(TLE_POINTER*& position);
    virtual void Deselect();
    static TParticle* GetElement(const TLE_POINTER* position) { return LL_POINTER::GetElement(position); }
    // The partners as a slot mask, for a selector whose partners do not
    // depend on the sender (the sender itself is then passed over); absent
    // otherwise.
    virtual const TSlotMask* SlotMask() const { return nullptr; }

    TPairBoolFunction* PairFn() const { return pair_fn.get(); }
    // Writes the selector's kind and what it selects by (game/snapshot);
    // its partners are gathered anew at every update, before any rule
    // walks them, and are not saved.
    virtual void Save(TStateWriter& w) const;

protected:
    // Declared first so that it is freed last, after the partner list.
    std::unique_ptr<TPairBoolFunction> pair_fn;
    LL_POINTER llpo;
};
