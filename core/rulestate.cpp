// How the rules' parts save themselves (game/snapshot): each writes its kind
// and then its fields, and a reading constructor takes them back in the same
// order. The loaders of game/snapshot_rules pick the class by the kind.

#include "core/statewriter.h"
#include "core/rule.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"

#include <typeinfo>

void TBoolFunction::Save(TStateWriter& w) const
{
    w.Plain(typeid(*this) == typeid(TBoolFunction), TStateKind::CONDITION, "condition");
}

void TBoolTrue::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::ALWAYS);
}

// The mark of the period, the period and whether it fired at the last
// update: the rules read that answer until the next one.
void TBoolEachMs::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::EACH_MS);
    w.I32(time.Mark());
    w.I32(delay);
    w.Bool(this_step);
}

TBoolEachMs::TBoolEachMs(TStateReader& r) : time(r.I32()), delay(r.I32()), this_step(r.Bool()) {}

void TBoolForMs::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::FOR_MS);
    w.I32(time_end);
}

// A saved game is saved between ticks; its next update comes before any
// answer.
TBoolForMs::TBoolForMs(TStateReader& r) : time_end(r.I32()), evaluated_at(time_end) {}

void TBoolColIndex::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::COL_INDEX);
    w.I32(col_ind);
}

TBoolColIndex::TBoolColIndex(TStateReader& r) : col_ind(r.I32()) {}

void TPairBoolFunction::Save(TStateWriter& w) const
{
    w.Plain(typeid(*this) == typeid(TPairBoolFunction), TStateKind::PAIR, "pair predicate");
}

namespace {

void SavePair(TStateWriter& w, const TPairBoolFunction* pair)
{
    if (pair)
        pair->Save(w);
    else
        w.Kind(TStateKind::NONE);
}

} // namespace

void TSelector::Save(TStateWriter& w) const
{
    w.Plain(typeid(*this) == typeid(TSelector), TStateKind::SELECTOR, "selector");
    SavePair(w, pair_fn.get());
}

void TSelectorStaticBoolFn::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::BY_CONDITION);
    condition->Save(w);
    SavePair(w, pair_fn.get());
}

void TChange::Save(TStateWriter& w) const
{
    w.Plain(typeid(*this) == typeid(TChange), TStateKind::CHANGE, "change");
}

void TRule::Save(TStateWriter& w) const
{
    condition->Save(w);
    if (selector)
        selector->Save(w);
    else
        w.Kind(TStateKind::NONE);
    // The list, not the cache made of it: the two agree between updates,
    // and the list is what an update works on.
    w.U8(static_cast<std::uint8_t>(change_list ? change_list->Size() : 0));
    if (change_list)
        for (auto* p = change_list->First(); p; DL_CHANGE::Next(p))
            DL_CHANGE::GetElement(p)->Save(w);
}
