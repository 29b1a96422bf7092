#pragma once
// A bullet: a small particle that carries the event it leaves behind.
//
// When the particle system frees a bullet, the bullet stamps its event with
// its end point and posts it on its game's stack of pending events; an event
// with power also makes every particle push every other one away for a
// moment (the blast).

#include "game/bulletinfo.h"
#include "core/particle.h"

#include <memory>

class TParticleWorld;

class TBullet : public TParticle {
public:
    std::unique_ptr<TBulletInfo> info;

    // post_to: where the bullet's event goes when it ends (the game's
    // stack, which outlives its world), or nowhere.
    TBullet(TWorldContext& world, TBulletInfoStack* post_to);
    // The bullet starts at a copy of position, with a black-rimmed disc of
    // radius 3 and weight 0.1; it owns bullet_info until it ends.
    TBullet(TWorldContext& world, TBulletInfoStack* post_to, const TVector2& position,
            std::unique_ptr<TBulletInfo> bullet_info);
    ~TBullet() override;

    // The disc, and a trail of dots behind it that grows as the bullet ages.
    void Draw(TCanvas& img) override;
    // Drops the event: the bullet then ends without posting anything.
    void Discard() { info.reset(); }

private:
    TBulletInfoStack* post_to;
};

// Drops the events of every bullet in the world, so that freeing the world
// posts nothing (a world dropped by a new Start).
void DiscardBulletEvents(TParticleWorld& world);
