#include "game/gametick.h"

#include "game/bullet.h"
#include "core/constants.h"
#include "core/worldcontext.h"
#include "core/particleworld.h"
#include "game/match.h"
#include "game/world.h"
#include "game/worldevents.h"

#include <algorithm>
#include <array>

namespace {

// The tick's phases, in the order GameTick runs them.

void ApplyCommands(TGameState& game, std::uint8_t commands)
{
    if (commands & COMMAND_PAUSE)
        game.paused = true;
    else if (commands & COMMAND_RESUME)
        game.paused = false;
}

// With at most one player alive the game is over: the win is counted and
// reported, and the world stays until the driver stops the game.
bool CheckForWinner(TGameState& game)
{
    std::int32_t alive = 0, winner = 0;
    for (std::int32_t i = 0; i < game.player_count; ++i)
        if (!game.dead[i]) {
            ++alive;
            winner = i;
        }
    if (alive > 1)
        return false;
    TGameEvent over{TGameEventKind::GAME_OVER};
    if (alive == 1) {
        over.player = winner;
        over.x = game.Player(winner)->pos.x;
        over.y = game.Player(winner)->pos.y;
        over.match_won = game.match.Won(winner);
    }
    game.events.push_back(over);
    game.over = true;
    return true;
}

// A press of fire shoots unless reloading, one of change weapon takes the
// next weapon; a dead player's presses do nothing.
void ApplyPresses(TGameState& game, const TInputFrame& frame)
{
    for (std::int32_t i = 0; i < game.player_count; ++i) {
        const TPlayerInput& in = frame.players[i];
        for (std::int32_t n = 0; n < in.fire_presses && !game.dead[i]; ++n)
            Fire(game, i);
        for (std::int32_t n = 0; n < in.weapon_presses && !game.dead[i]; ++n)
            game.Player(i)->ChangeWeapon(game.weapons.in_play);
    }
}

// The living players' healths, before the engine step.
std::array<std::int32_t, FRAME_SEATS> Healths(const TGameState& game)
{
    std::array<std::int32_t, FRAME_SEATS> healths{};
    for (std::int32_t i = 0; i < game.player_count; ++i)
        if (!game.dead[i])
            healths[i] = game.Player(i)->health;
    return healths;
}

// A player's death is recorded once, before the cleanup frees the player;
// then every dead particle is freed, and ending bullets post their events.
// Health lost in the step is a hit, and so is a death.
void RecordDeathsAndFree(TGameState& game, const std::array<std::int32_t, FRAME_SEATS>& healths_before)
{
    for (std::int32_t i = 0; i < game.player_count; ++i) {
        if (game.dead[i])
            continue;
        const TPlayer* p = game.Player(i);
        if (p->health < healths_before[i])
            game.events.push_back({p->IsDead() ? TGameEventKind::DEATH : TGameEventKind::HIT, i, p->pos.x, p->pos.y});
        game.dead[i] = p->IsDead();
    }
    game.world->Cleanup();
}

// Held actions steer the living players, each tick counting as TICK_MS of
// hold, and a held fire fires again whenever the weapon has reloaded; the
// reloads run down by the tick's time.
void SteerHeldActions(TGameState& game, const TInputFrame& frame)
{
    for (std::int32_t i = 0; i < game.player_count; ++i) {
        if (game.dead[i])
            continue;
        TPlayer* p = game.Player(i);
        const TPlayerInput& in = frame.players[i];
        if (in.Held(CONTROL_ACCELERATE))
            p->Accelerate(TICK_MS);
        if (in.Held(CONTROL_LEFT))
            p->TurnLeft(TICK_MS);
        if (in.Held(CONTROL_RIGHT))
            p->TurnRight(TICK_MS);
        if (in.Held(CONTROL_FIRE))
            Fire(game, i);
        p->RunDownReload(TICK_MS);
    }
}

// One more obstacle every CNT_SPAWN_TIME_DIFF of game time.
void SpawnPeriodicObstacle(TGameState& game)
{
    if (game.spawned_at + CNT_SPAWN_TIME_DIFF > game.context.clock)
        return;
    const TParticle* obstacle = SpawnObstacle(game, -1, -1);
    game.events.push_back({TGameEventKind::OBSTACLE_DUE, -1, obstacle->pos.x, obstacle->pos.y});
    game.spawned_at = game.context.clock;
}

} // namespace

const std::vector<TGameEvent>& GameTick(TGameState& game, const TInputFrame& frame)
{
    game.ClearEvents();
    if (game.over)
        return game.events;
    ApplyCommands(game, frame.commands);
    if (game.paused)
        return game.events;
    game.context.clock += TICK_MS;
    if (CheckForWinner(game))
        return game.events;
    ApplyPresses(game, frame);
    BulletInfoUpdate(game);  // the events the last tick's bullets left
    const auto healths = Healths(game);
    game.world->Update(false);  // one step of every rule of the world
    RecordDeathsAndFree(game, healths);
    SteerHeldActions(game, frame);
    SpawnPeriodicObstacle(game);
    return game.events;
}

void Fire(TGameState& game, std::int32_t player)
{
    TPlayer* p = game.Player(player);
    std::unique_ptr<TBullet> bullet = game.LaunchBullet(player);
    if (!bullet)
        return;
    game.events.push_back({TGameEventKind::SHOT, player, p->pos.x, p->pos.y, bullet->info->kind});
    game.shots->AddParticle(std::move(bullet));
}
