#include "engine/zozoviriroduva.h"

std::unique_ptr<TZozoviriRoduva> PS;

TZozoviriRoduva::~TZozoviriRoduva()
{
    // Particles first: a particle's destructor may still add a rule to the
    // system (an ending bullet does), and the rules are freed last, by the
    // base class, with the system's other rules.
    dlpa.FreeAll();
    for (auto* g = lgr.B(); g; LL_GROUP::Plus(g))
        delete LL_GROUP::GetElement(g);
    lgr.Clear();
}

void TZozoviriRoduva::Update(bool clean_up)
{
    dlpa.Evaluate();

    RunRules(false);

    for (auto* g = lgr.B(); g; LL_GROUP::Plus(g))
        LL_GROUP::GetElement(g)->Update();

    if (clean_up)
        Cleanup();
}

void TZozoviriRoduva::Cleanup()
{
    // A particle can die after its group has swept in this tick (a later
    // group's rule reached it as a partner). Sweep every group once more so
    // that no group list keeps a particle that is about to be freed.
    for (auto* g = lgr.B(); g; LL_GROUP::Plus(g))
        LL_GROUP::GetElement(g)->GetParticleDelList().Erase(false);
    dlpa.Erase(true);
}

void TZozoviriRoduva::Draw(TCanvas& img)
{
    for (auto* p = dlpa.First(); p; DL_PARTICLE::Next(p)) {
        TParticle* par = DL_PARTICLE::GetElement(p);
        if (!par->IsDead())
            par->Draw(img);
    }
}

TGroup* TZozoviriRoduva::AddGroup(std::unique_ptr<TGroup> g1)
{
    TGroup* g = g1.release();
    if (g)
        lgr.Push_Back(g);
    return g;
}
