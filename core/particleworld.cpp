#include "core/particleworld.h"

#include "core/worldcontext.h"

TParticleWorld::TParticleWorld(TWorldContext& world) : TGroup(world)
{
    world.everything = this;
}

TParticleWorld::~TParticleWorld()
{
    // Particles first: a particle's destructor may still add a rule to the
    // system (an ending bullet does), and the rules are freed last, by the
    // base class, with the system's other rules.
    particles.FreeAll();
    for (auto* g = groups.B(); g; LL_GROUP::Plus(g))
        delete LL_GROUP::GetElement(g);
    groups.Clear();
    if (context->everything == this)
        context->everything = nullptr;
}

void TParticleWorld::Update(bool clean_up)
{
    particles.Evaluate();

    RunRules(false);

    for (auto* g = groups.B(); g; LL_GROUP::Plus(g))
        LL_GROUP::GetElement(g)->Update();

    if (clean_up)
        Cleanup();
}

void TParticleWorld::Cleanup()
{
    // The dead leave the system's list first, so that a tick in which
    // nothing died costs one walk. A particle can die after its group has
    // swept in this tick (a later group's rule reached it as a partner), so
    // every group is swept once more before anything is freed, and no group
    // list keeps a freed particle. Room for a particle in every slot of the
    // store, so that the list of the dying grows only with the store.
    dying.reserve(static_cast<std::size_t>(context->kinematics.Capacity()));
    particles.TakeDead(dying);
    if (dying.empty())
        return;
    for (auto* g = groups.B(); g; LL_GROUP::Plus(g))
        LL_GROUP::GetElement(g)->GetParticleDelList().Erase(false);
    for (TParticle* par : dying)
        delete par;
    dying.clear();
}

void TParticleWorld::Draw(TCanvas& img)
{
    for (auto* p = particles.First(); p; DL_PARTICLE::Next(p)) {
        TParticle* par = DL_PARTICLE::GetElement(p);
        if (!par->IsDead())
            par->Draw(img);
    }
}

TGroup* TParticleWorld::AddGroup(std::unique_ptr<TGroup> g1)
{
    TGroup* g = g1.release();
    if (g)
        groups.Push_Back(g);
    return g;
}
