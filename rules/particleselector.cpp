/*
 * Walks a list of partners while leaving out the sender, and rebuilds that list from the world's
 * living particles that meet a condition. Evaluate takes the snapshot, Select names the sender,
 * and First and Next then step around it.
 */
#include "rules/particleselector.h"

#include "engine/kinematics.h"
#include "engine/zozoviriroduva.h"

void TSelectorStatic::Select(TParticle* sender)
{
    sen = sender;
}

TLE_POINTER* TSelectorStatic::First()
{
    TLE_POINTER* p = llpo.B();
    // One step is enough as long as a particle is listed once; a second entry right behind it
    // would be returned.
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
    : TSelectorStatic(std::move(pair_function)), bfn(std::move(bool_function))
{
}

TSelectorStaticBoolFn::~TSelectorStaticBoolFn() = default;

void TSelectorStaticBoolFn::Evaluate()
{
    bfn->Evaluate();
    llpo.Clear();
    // Reset together with the list, before the world is checked, so that without a world both are
    // empty of partners.
    in_snapshot.assign(TKinematics::Instance().SlotLimit(), 0);
    if (!PS)
        return;
    const DL_PARTICLE& all = PS->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
        TParticle* par = DL_PARTICLE::GetElement(p);
        if (!par->IsDead() && bfn->Value(par)) {
            llpo.Push_Back(par);
            in_snapshot[par->Slot()] = 1;
        }
    }
}

bool TSelectorStaticBoolFn::IsDead()
{
    return bfn->IsDead();
}
