/*
 * Binds a particle to its kinematics slot and to the links aimed at it. Construction acquires the
 * slot behind pos and vel; destruction clears the links, then releases the slot. Links form a
 * doubly linked list whose head is in the particle.
 */
#include "core/particle.h"

#include "core/worldcontext.h"
#include "core/rounding.h"

// Expects a detached link: previous is not set here and must already be null.
void TParticleLink::Attach(TParticle* p)
{
    target = p;
    if (!p)
        return;
    next = p->links;
    if (next)
        next->previous = this;
    p->links = this;
}

void TParticleLink::Detach()
{
    if (!target)
        return;
    if (previous)
        previous->next = next;
    else
        target->links = next;
    if (next)
        next->previous = previous;
    target = nullptr;
    previous = nullptr;
    next = nullptr;
}

TParticle::TParticle(TWorldContext& world)
    : TRuleHolder(world.clock), slot(world.kinematics.Acquire()), pos(world.kinematics.Pos(slot)),
      vel(world.kinematics.Vel(slot)), context(&world), pattern(std::make_unique<TPattern>())
{
    ++world.particles_made;
}

TParticle::TParticle(TWorldContext& world, double x, double y, std::unique_ptr<TPattern> pat) : TParticle(world)
{
    pos = TVector2(x, y);
    pattern = std::move(pat);
    pattern->border = -1;
}

TParticle::~TParticle()
{
    // Detaching the head moves links on to the next, so the loop ends.
    while (links)
        links->Detach();
    context->kinematics.Release(slot);
}

void TParticle::Draw(TCanvas& img)
{
    if (pattern)
        pattern->Draw(img, Round32(pos.x), Round32(pos.y));
}
