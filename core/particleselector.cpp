#include "core/particleselector.h"

#include "core/group.h"
#include "core/sweep.h"
#include "core/worldcontext.h"
#include "core/kindanswer.h"

#include <algorithm>

void TSelectorStatic::Select(TParticle* sender)
{
    sen = sender;
}

TLE_POINTER* TSelectorStatic::First()
{
    TLE_POINTER* p = llpo.B();
    if (p && LL_POINTER::GetElement(p) == sen)
        LL_POINTER::Plus(p);
    return p;
}

void TSelectorStatic::Next(TLE_POINTER*& position)
{
    if (!position)
        return;
    LL_POINTER::Plus(position);
    if (position && LL_POINTER::GetElement(position) == sen)
        LL_POINTER::Plus(position);
}

void TSelectorStatic::Deselect() {}

TSelectorStaticBoolFn::TSelectorStaticBoolFn(std::unique_ptr<TBoolFunction> bool_function,
                                             std::unique_ptr<TPairBoolFunction> pair_function)
    : TSelectorStatic(std::move(pair_function)), condition(std::move(bool_function))
{
}

TSelectorStaticBoolFn::~TSelectorStaticBoolFn() = default;

void TSelectorStaticBoolFn::Evaluate(const TWorldContext& world)
{
    condition->Evaluate(world);
    llpo.Clear();
    listed = false;
    // Room for every slot the store has, so that the mask grows with the
    // store's chunks only, never when the world reaches a new size.
    const TKinematics& store = world.kinematics;
    in_snapshot.reserve(static_cast<std::size_t>(store.Capacity()));
    in_snapshot.assign(store.SlotLimit(), 0);
    std::int32_t end = 0;  // past the highest partner's slot
    all = world.everything ? &world.everything->GetParticleDelList() : nullptr;
    if (all) {
        // A condition on kind alone gives one answer per collision index.
        const bool by_kind = condition->KindOnly();
        TKindAnswer last_answer;
        for (auto* p = all->First(); p; DL_PARTICLE::Next(p)) {
            TParticle* par = DL_PARTICLE::GetElement(p);
            if (par->IsDead())
                continue;
            const bool partner = by_kind && last_answer.Knows(par->col_index)
                                     ? last_answer.Answer()
                                     : last_answer.Remember(par->col_index, condition->Value(par));
            if (partner) {
                in_snapshot[par->Slot()] = 1;
                end = std::max(end, par->Slot() + 1);
            }
        }
    }
    // Sweeps reach no further than the partners, however many particles the
    // store once held, and are padded to whole vectors.
    in_snapshot.resize((end + SWEEP_LANES - 1) / SWEEP_LANES * SWEEP_LANES, 0);
}

void TSelectorStaticBoolFn::EvaluateUnused(const TWorldContext& world)
{
    condition->Evaluate(world);
    llpo.Clear();
    listed = true;
    in_snapshot.clear();
}

TLE_POINTER* TSelectorStaticBoolFn::First()
{
    // Nothing is freed between the snapshot and the walks of the same tick,
    // so the particles of the mask are still in the world's list, in order.
    if (!listed && all) {
        for (auto* p = all->First(); p; DL_PARTICLE::Next(p)) {
            TParticle* par = DL_PARTICLE::GetElement(p);
            const auto slot = static_cast<std::size_t>(par->Slot());
            if (slot < in_snapshot.size() && in_snapshot[slot])
                llpo.Push_Back(par);
        }
    }
    listed = true;
    return TSelectorStatic::First();
}

bool TSelectorStaticBoolFn::IsDead(const TWorldContext& world)
{
    return condition->IsDead(world);
}
