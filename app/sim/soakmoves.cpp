/*
 * Probes and moves that act on the game state directly, between two ticks. The counts tell the
 * soak when a state is ripe and what a teardown should post; the moves then prepare the next tick.
 * For a common fall, ClearSpot picks the point first and FellTogether places the players and the
 * waiting event there, so the tick that carries the event out has to follow at once.
 */
#include "app/sim/soakmoves.h"

#include "game/bullet.h"
#include "game/bulletinfo.h"
#include "game/weapon.h"
#include "core/particleworld.h"
#include "game/gametick.h"
#include "game/world.h"
#include "playing/keyboard.h"

#include <algorithm>
#include <array>
#include <limits>

std::int32_t BulletsInFlight(const TGameState& game)
{
    if (!game.world)
        return 0;
    std::int32_t bullets = 0;
    const DL_PARTICLE& all = game.world->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
        const auto* bullet = dynamic_cast<const TBullet*>(DL_PARTICLE::GetElement(p));
        // The cast gives null for particles that are not bullets. A bullet without info has no
        // event left to post, and counting it would upset the sum checked after a teardown.
        if (bullet && bullet->info)
            ++bullets;
    }
    return bullets;
}

std::int32_t LivingPlayers(const TGameState& game)
{
    // Reads no world, so it also works between games, when the soak expects 0.
    std::int32_t alive = 0;
    for (std::int32_t i = 0; i < game.player_count; ++i)
        if (!game.dead[i])
            ++alive;
    return alive;
}

void FireSwarm(TGameState& game, std::int32_t weapon, std::int32_t shots)
{
    // Faster than any hand: straight into the world, between two ticks.
    for (std::int32_t i = 0; i < game.player_count; ++i) {
        if (game.dead[i])
            continue;
        game.Player(i)->weapon_id = weapon;
        // With 64 shots asked for and four players alive, one call fires 256 times.
        for (std::int32_t shot = 0; shot < shots; ++shot) {
            game.Player(i)->reload = 0.0;
            Fire(game, i);
        }
    }
}

namespace {

// How far a particle's shape reaches from its position.
double Reach(const TParticle& par)
{
    if (const auto* circle = dynamic_cast<const TPatternCircle*>(par.pattern.get()))
        return circle->r;
    // A box counts as the circle through its corners: 6 by 8 reaches 5. Spots beside its flat
    // sides are thus judged closer than they are.
    if (const auto* box = dynamic_cast<const TPatternRectangle*>(par.pattern.get()))
        return TVector2(box->w, box->h).Size() / 2.0;
    return 0.0;
}

double Distance(const TVector2& a, const TVector2& b)
{
    return a.Dist(b);
}

} // namespace

TVector2 ClearSpot(const TGameState& game, TScriptRandom& random, std::int32_t spared)
{
    constexpr std::int32_t kTries = 64;
    constexpr std::int32_t kMargin = 40;
    // The spared player stays beyond the debris' flight.
    constexpr double kSparedReach = 150.0;
    TVector2 best;
    // Lets the first try win even when its clearance is negative, so a spot inside an obstacle is
    // returned if no better one turns up.
    double best_clearance = -std::numeric_limits<double>::infinity();
    for (std::int32_t k = 0; k < kTries; ++k) {
        // C++ leaves the order of argument evaluation open; two draws in one call could swap x and
        // y between compilers and break the repeatable run.
        const std::int32_t x = random.Between(kMargin, ARENA_WIDTH - kMargin);  // one draw a statement
        const TVector2 spot(x, random.Between(kMargin, ARENA_HEIGHT - kMargin));
        double clearance = std::numeric_limits<double>::infinity();
        const DL_PARTICLE& obstacles = game.obstacles->GetParticleDelList();
        for (auto* p = obstacles.First(); p; DL_PARTICLE::Next(p)) {
            const TParticle* obstacle = DL_PARTICLE::GetElement(p);
            // The nearest thing decides: 50 from a circle of radius 20 gives 30, and a spared
            // player 200 away gives 50, so the clearance is 30.
            clearance = std::min(clearance, Distance(spot, obstacle->pos) - Reach(*obstacle));
        }
        if (spared >= 0)
            clearance = std::min(clearance, Distance(spot, game.Player(spared)->pos) - kSparedReach);
        if (clearance > best_clearance) {
            best_clearance = clearance;
            best = spot;
        }
    }
    return best;
}

void FellTogether(TGameState& game, std::span<const std::int32_t> players, std::int32_t x, std::int32_t y)
{
    // Close enough for one piece of debris to touch every disc, yet never on
    // one point.
    static constexpr std::array<std::array<std::int32_t, 2>, 4> kAround = {{{4, 0}, {0, 4}, {-4, 0}, {0, -4}}};
    std::size_t k = 0;
    for (const std::int32_t i : players) {
        TPlayer* p = game.Player(i);
        p->health = 1;
        // Four players form a cross: neighbours stand about 5.7 apart, opposite ones 8.
        p->pos = TVector2(x + kAround[k % kAround.size()][0], y + kAround[k % kAround.size()][1]);
        p->vel = TVector2(0, 0);
        ++k;
    }
    // The gun's event: five pieces of debris.
    auto event = std::make_unique<TBulletInfo>(1, 5);
    event->x = x;
    event->y = y;
    // The stack takes ownership. The event counts as waiting, so the next tick must log one
    // explosion for it.
    game.bullet_events.Push(std::move(event));
}
