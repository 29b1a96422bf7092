#include "core/group.h"

#include <array>

namespace {

// Particles that take their local changes together: enough to pay for a
// pass, few enough to stay in the cache.
constexpr std::size_t kRowLength = 128;

} // namespace

TGroup::~TGroup()
{
    // A top group owns what it still holds; any other only forgets.
    if (p_group)
        particles.Clear();
}

void TGroup::Update()
{
    // A group without rules (the players') has nothing to run, and leaves
    // its dead to the cleanup, which sweeps every group before it frees.
    if (rules.Empty()) {
        UpdateRules(*context, false);
        return;
    }
    RunRules(true);
    Sweep();
}

void TGroup::RunRules(bool dead_too)
{
    UpdateRules(*context, !particles.Empty());
    // No game time passed: no rule runs, and no condition is even asked.
    if (TimeDiff() == 0.0 || rules.Empty())
        return;
    plan.Make(rules);
    const double time_diff = TimeDiff();
    if (!plan.Batches()) {
        for (auto* p = particles.First(); p; DL_PARTICLE::Next(p)) {
            TParticle* par = DL_PARTICLE::GetElement(p);
            if (dead_too || !par->IsDead())
                plan.Run(rules, par, time_diff);
        }
        return;
    }
    // The particles that only the local changes act on wait in a row and
    // take those changes together (see TRulePlan); the row is done before
    // any particle that some other rule admits, since that rule may act on
    // the particles ahead of it. Nothing but such a particle's rules can
    // kill a waiting particle, so each was alive when the walk reached it.
    std::array<TParticle*, kRowLength> row;
    std::size_t waiting = 0;
    for (auto* p = particles.First(); p; DL_PARTICLE::Next(p)) {
        TParticle* par = DL_PARTICLE::GetElement(p);
        if (!dead_too && par->IsDead())
            continue;
        if (plan.OnlyChangesFor(rules, par)) {
            row[waiting++] = par;
            if (waiting == row.size()) {
                plan.RunChanges(row, time_diff);
                waiting = 0;
            }
            continue;
        }
        plan.RunChanges(std::span(row.data(), waiting), time_diff);
        waiting = 0;
        plan.Run(rules, par, time_diff);
    }
    plan.RunChanges(std::span(row.data(), waiting), time_diff);
}

void TGroup::Clear()
{
    particles.Clear();
}

TParticle* TGroup::AddParticle(std::unique_ptr<TParticle> p1)
{
    if (!p1)
        return nullptr;
    TParticle* p = p1.get();
    particles.Add(p);
    if (p_group)
        return p_group->AddParticle(std::move(p1));
    p->owner = this;
    p1.release();  // owned through particles from here on
    return p;
}
