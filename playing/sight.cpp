/*
 * Copies what a computer player may know of the arena out of the game state into plain values.
 * Look refills the same TSight each time, taking the four seats first and then the world's groups
 * through EachLiving and Seen.
 */
#include "playing/sight.h"

#include "game/bullet.h"
#include "core/particleworld.h"
#include "game/gamestate.h"

#include <algorithm>

namespace {

double Radius(const TParticle& par)
{
    // The ID decides which cast is valid; a particle with no pattern, or another one, counts as a
    // point.
    switch (par.pattern ? par.pattern->ID() : -1) {
    case 2:
        return static_cast<const TPatternCircle&>(*par.pattern).r;
    case 3: {
        const auto& r = static_cast<const TPatternRectangle&>(*par.pattern);
        return std::max(r.w, r.h) / 2.0;
    }
    default:
        return 0.0;
    }
}

TSeen Seen(const TParticle& par)
{
    // The order must follow the fields of TSeen.
    return {par.pos, par.vel, par.health, Radius(par)};
}

// The living particles of a group.
template <class F>
void EachLiving(const TGroup* group, F&& f)
{
    const DL_PARTICLE& list = group->GetParticleDelList();
    for (auto* p = list.First(); p; DL_PARTICLE::Next(p)) {
        const TParticle* par = DL_PARTICLE::GetElement(p);
        if (!par->IsDead())
            f(*par);
    }
}

} // namespace

void TSight::Look(const TGameState& game)
{
    // When the game is not running, players and lists keep what the last look saw, so callers must
    // test running first.
    running = !game.over && !game.paused;
    weapons = &game.weapons;
    if (!running)
        return;
    // The lists keep their room from tick to tick.
    wells.clear();
    obstacles.clear();
    bullets.clear();
    debris.clear();
    for (std::int32_t i = 0; i < 4; ++i) {
        TSeenPlayer& seen = players[i];
        const TPlayer* p = game.dead[i] ? nullptr : game.Player(i);
        seen.alive = p && !p->IsDead();
        if (!seen.alive)
            continue;
        // Assigns the TSeen part alone; a dead seat skips this and keeps its old values, with only
        // alive being current.
        static_cast<TSeen&>(seen) = Seen(*p);
        seen.heading = p->rot;
        seen.turn_rate = p->turn_rate;
        seen.weapon = p->weapon_id;
    }
    // The lists are already empty here, so without a world nothing stale remains.
    if (!game.world)
        return;
    EachLiving(game.wells, [this](const TParticle& par) { wells.push_back(Seen(par)); });
    EachLiving(game.obstacles, [this](const TParticle& par) { obstacles.push_back(Seen(par)); });
    EachLiving(game.shots, [this](const TParticle& par) {
        (dynamic_cast<const TBullet*>(&par) ? bullets : debris).push_back(Seen(par));
    });
}
