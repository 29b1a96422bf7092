/*
 * Ties a particle to one kinematics slot for its whole life and keeps the chain of links that
 * point at it, so that its destruction clears them all.
 */
#include "engine/particle.h"

#include "engine/kinematics.h"
#include "engine/rounding.h"

void TParticleLink::Attach(TParticle* p)
{
    // A link must be detached before it is attached again, or its old neighbours would still point
    // at it.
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
    // Without a previous link this one heads the chain, so the particle's own pointer moves on.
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

TParticle::TParticle()
    : slot(TKinematics::Instance().Acquire()), pos(TKinematics::Instance().Pos(slot)),
      vel(TKinematics::Instance().Vel(slot)), pattern(std::make_unique<TPattern>())
{
    ++constructed;
}

TParticle::TParticle(double x, double y, std::unique_ptr<TPattern> pat) : TParticle()
{
    pos = TVektor(x, y);
    pattern = std::move(pat);
    pattern->border = -1;
}

TParticle::~TParticle()
{
    // Detach moves links on to the next one, so the loop ends with every target null.
    while (links)
        links->Detach();
    TKinematics::Instance().Release(slot);
}

void TParticle::Draw(TCanvas& img)
{
    if (pattern)
        pattern->Draw(img, Round32(pos.x), Round32(pos.y));
}
