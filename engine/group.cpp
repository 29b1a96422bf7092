#include "engine/group.h"

TGroup::~TGroup()
{
    // A top group owns what it still holds; any other only forgets.
    if (p_group)
        dlpa.Clear();
}

void TGroup::Update()
{
    UpdateAlternations();
    for (auto* p = dlpa.First(); p; DL_PARTICLE::Next(p))
        ApplyAlternations(DL_PARTICLE::GetElement(p));
    Sweep();
}

void TGroup::Clear()
{
    dlpa.Clear();
}

TParticle* TGroup::AddParticle(std::unique_ptr<TParticle> p1)
{
    if (!p1)
        return nullptr;
    TParticle* p = p1.get();
    dlpa.Add(p);
    if (p_group)
        return p_group->AddParticle(std::move(p1));
    p->owner = this;
    p1.release();  // owned through dlpa from here on
    return p;
}
