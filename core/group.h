#pragma once
// A set of particles with rules of its own: every rule of the group runs on
// every particle of the group once per tick.
//
// A group passes every particle it is given on to its parent group, so a
// particle sits in its group and in every ancestor. The group at the top of
// the chain (the particle system) owns the particle; the others only hold it
// and forget it once it is dead.

#include "core/deletionlist.h"
#include "core/particle.h"
#include "core/ruleholder.h"
#include "core/ruleplan.h"

#include <memory>

using DL_PARTICLE = TDeletionList<TParticle>;

class TGroup : public TRuleHolder {
public:
    // A group at the top of its chain (a particle system) of the game whose
    // context world is.
    explicit TGroup(TWorldContext& world) : TRuleHolder(world.clock), context(&world) {}
    // A group within parent_group, of its game.
    explicit TGroup(TGroup* parent_group)
        : TRuleHolder(parent_group->context->clock), p_group(parent_group), context(parent_group->context)
    {
    }
    ~TGroup() override;

    // One tick of the group's rules over all its particles, dead ones
    // included; then the dead leave the list (in a group without rules, at
    // the cleanup).
    void Update();
    // Forgets every particle without freeing it.
    virtual void Clear();
    // Hands the particle to this group and each ancestor, nearest first; the
    // top group takes ownership. Returns the particle (absent for absent).
    TParticle* AddParticle(std::unique_ptr<TParticle> p1);
    DL_PARTICLE& GetParticleDelList() { return particles; }
    const DL_PARTICLE& GetParticleDelList() const { return particles; }
    TGroup* Parent() const { return p_group; }
    TWorldContext& Context() const override { return *context; }

protected:
    // Advances the group's rules and runs them for every particle of the
    // group in list order (the dead ones too when dead_too is set);
    // particles added meanwhile are reached by the same walk.
    void RunRules(bool dead_too);
    // Removes the dead particles, freeing them only when this group owns them.
    void Sweep() { particles.Erase(p_group == nullptr); }

    DL_PARTICLE particles;
    TGroup* p_group = nullptr;
    TWorldContext* context;

private:
    TRulePlan plan;
};
