#pragma once
// The particle system: the top group of the world.
//
// It holds the list of groups, its own list holds every particle of the world
// and owns them, and its rules apply to every particle. One engine tick is
// Update(false) followed by Cleanup(); drawing the arena is Draw().

#include "core/group.h"
#include "core/linkedlist.h"

#include <memory>
#include <vector>

class TParticleWorld : public TGroup {
public:
    // The system of the game whose context world is, which then selects
    // among this system's particles (TWorldContext::everything).
    explicit TParticleWorld(TWorldContext& world);
    ~TParticleWorld() override;

    // One tick: the particles' own rules, the system's rules on every living
    // particle, then each group in the order it was added. With clean_up the
    // dead particles are freed at the end.
    void Update(bool clean_up);
    // Frees every dead particle.
    void Cleanup();
    void Clear() override {}
    // Draws every living particle in the order it joined the world.
    void Draw(TCanvas& img);
    // Takes ownership of the group, which must have been created with this
    // system as its parent. Returns the group (absent for absent).
    TGroup* AddGroup(std::unique_ptr<TGroup> g1);

    const LL_GROUP& Groups() const { return groups; }

private:
    LL_GROUP groups;
    std::vector<TParticle*> dying;  // Cleanup's, kept for its room
};
