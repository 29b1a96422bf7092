/*
 * Turns waiting bullet events into particles in the world and entries in the game's event list.
 * BulletInfoUpdate drains the queue and picks the effect by kind: a burst into the shots group, a
 * static particle into the wells group, or an obstacle. The burst draws from the world's own
 * generator, so changing the number or order of draws changes what the same seed gives afterwards.
 */
#include "game/worldevents.h"

#include "game/bulletinfo.h"
#include "core/constants.h"
#include "core/detmath.h"
#include "core/random.h"
#include "core/rounding.h"
#include "game/gameevents.h"
#include "game/world.h"
#include "core/particlechange.h"

#include <cmath>

void Explosion(TGroup* insert_into, std::int32_t pos_x, std::int32_t pos_y, std::int32_t par_number, std::int32_t power)
{
    // Event powers come from the game's weapons, which may give 0; a power
    // below 1 has no logarithm and gives the smallest particles.
    const std::int32_t k = power >= 1 ? Round32(Log2(power)) : 0;
    TWorldContext& world = insert_into->Context();
    for (std::int32_t i = 1; i <= par_number; ++i) {
        const double w = world.random.Random(k) + 2;
        TParticle* par = insert_into->AddParticle(
            std::make_unique<TParticle>(world, pos_x, pos_y, std::make_unique<TPatternCircle>(Round32(w))));
        // The speed arguments are a quarter and three quarters of the power, 50 and 150 for power
        // 200; three times a large power would overflow 32 bits, hence the 64.
        par->vel.Move_Polar_Random(world.random, power / 4, (std::int64_t{power} * 3) / 4);
        // One draw serves as both the particle's health and the colour rule's argument, so the
        // fade fits the health it starts with.
        const std::int32_t h = world.random.Random(k * 10);
        par->health = h;
        par->col_index = 0;
        par->weight = w / 10.0;
        par->pattern->border = -1;
        // Power 200 gives Random(55) + 200; from 256 on the argument would be negative, so r stays
        // at 255.
        const std::int32_t r = power < 256 ? world.random.Random(255 - power) + power : 255;
        par->AddRule(std::make_unique<TRule>(
            nullptr, nullptr, std::make_unique<TChangeColorDependOnHealth>(r, (r * 6) / 8, r / 8, r / 2, 0, 0, h, 0)));
    }
}

namespace {

void BlackHole(TGameState& game, std::int32_t x, std::int32_t y)
{
    auto par = std::make_unique<TParticle>(game.context, x, y, std::make_unique<TPatternCircle>(10));
    par->weight = CNT_BLACK_HOLE_WEIGHT;
    par->pattern->inards = 0;
    par->pattern->border = -1;
    par->health = CNT_BLACK_HOLE_HEALTH;
    par->col_index = 0;
    par->flags = TParticleFlagSet{TParticleFlags::STATIC};
    game.wells->AddParticle(std::move(par));
}

} // namespace

void BulletInfoUpdate(TGameState& game)
{
    // Events still waiting stay queued here, they are not discarded.
    if (game.over)
        return;
    while (!game.bullet_events.Empty()) {
        const std::unique_ptr<TBulletInfo> e = game.bullet_events.Pop();
        switch (e->kind) {
        case EVENT_EXPLOSION:
            // The power times 20 in 64 bits, cut to 32: no power overflows,
            // and a result beyond 32 bits wraps the same on every machine.
            Explosion(game.shots, e->x, e->y, e->power, static_cast<std::int32_t>(std::int64_t{e->power} * 20));
            break;
        case EVENT_WELL:
            BlackHole(game, e->x, e->y);
            break;
        case EVENT_OBSTACLE:
            SpawnObstacle(game, e->x, e->y);
            break;
        default:
            break;  // unknown kinds are reported and do nothing
        }
        // Reports the bullet's own end point, even where SpawnObstacle took a negative coordinate
        // as random.
        game.events.push_back({TGameEventKind::BULLET_ENDED, -1, static_cast<double>(e->x), static_cast<double>(e->y),
                               e->kind, e->power});
    }
}
