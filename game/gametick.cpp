#include "game/gametick.h"

#include "combat/bullet.h"
#include "engine/constants.h"
#include "engine/worldcontext.h"
#include "engine/zozoviriroduva.h"
#include "game/match.h"
#include "game/world.h"
#include "game/worldevents.h"

#include <algorithm>
#include <array>

namespace {

// The tick's phases, in the order GameTick runs them.

void ApplyCommands(std::uint8_t commands)
{
    if (commands & COMMAND_PAUSE)
        OpenGame().paused = true;
    else if (commands & COMMAND_RESUME)
        OpenGame().paused = false;
}

// With at most one player alive the game is over: the win is counted and
// reported, and the world stays until the driver stops the game.
bool CheckForWinner()
{
    std::int32_t alive = 0, winner = 0;
    for (std::int32_t i = 0; i < OpenGame().player_count; ++i)
        if (!OpenGame().dead[i]) {
            ++alive;
            winner = i;
        }
    if (alive > 1)
        return false;
    TGameEvent over{TGameEventKind::GAME_OVER};
    if (alive == 1) {
        over.player = winner;
        over.x = OpenGame().Player(winner)->pos.x;
        over.y = OpenGame().Player(winner)->pos.y;
        over.match_won = OpenGame().match.Won(winner);
    }
    OpenGame().events.push_back(over);
    OpenGame().over = true;
    return true;
}

// A press of fire shoots unless reloading, one of change weapon takes the
// next weapon; a dead player's presses do nothing.
void ApplyPresses(const TInputFrame& frame)
{
    for (std::int32_t i = 0; i < std::min(OpenGame().player_count, FRAME_SEATS); ++i) {
        const TPlayerInput& in = frame.players[i];
        for (std::int32_t n = 0; n < in.fire_presses && !OpenGame().dead[i]; ++n)
            Fire(i);
        for (std::int32_t n = 0; n < in.weapon_presses && !OpenGame().dead[i]; ++n)
            OpenGame().Player(i)->ChangeWeapon(OpenGame().weapons.in_play);
    }
}

// The living players' healths, before the engine step.
std::array<std::int32_t, 5> Healths()
{
    std::array<std::int32_t, 5> healths{};
    for (std::int32_t i = 0; i < OpenGame().player_count; ++i)
        if (!OpenGame().dead[i])
            healths[i] = OpenGame().Player(i)->health;
    return healths;
}

// A player's death is recorded once, before the cleanup frees the player;
// then every dead particle is freed, and ending bullets post their events.
// Health lost in the step is a hit, and so is a death.
void RecordDeathsAndFree(const std::array<std::int32_t, 5>& healths_before)
{
    for (std::int32_t i = 0; i < OpenGame().player_count; ++i) {
        if (OpenGame().dead[i])
            continue;
        const TPlayer* p = OpenGame().Player(i);
        if (p->health < healths_before[i])
            OpenGame().events.push_back({p->IsDead() ? TGameEventKind::DEATH : TGameEventKind::HIT, i, p->pos.x, p->pos.y});
        OpenGame().dead[i] = p->IsDead();
    }
    OpenGame().world->Cleanup();
}

// Held actions steer the living players, each tick counting as TICK_MS of
// hold, and a held fire fires again whenever the weapon has reloaded; the
// reloads run down by the tick's time.
void SteerHeldActions(const TInputFrame& frame)
{
    for (std::int32_t i = 0; i < OpenGame().player_count; ++i) {
        if (OpenGame().dead[i])
            continue;
        TPlayer* p = OpenGame().Player(i);
        const TPlayerInput in = i < FRAME_SEATS ? frame.players[i] : TPlayerInput{};
        if (in.Held(CONTROL_ACCELERATE))
            p->Accelerate(TICK_MS);
        if (in.Held(CONTROL_LEFT))
            p->TurnLeft(TICK_MS);
        if (in.Held(CONTROL_RIGHT))
            p->TurnRight(TICK_MS);
        if (in.Held(CONTROL_FIRE))
            Fire(i);
        p->RunDownReload(TICK_MS);
    }
}

// One more obstacle every CNT_SPAWN_TIME_DIFF of game time.
void SpawnPeriodicObstacle()
{
    if (OpenGame().spawned_at + CNT_SPAWN_TIME_DIFF > GameContext().clock)
        return;
    const TParticle* obstacle = SpawnObstacle(-1, -1);
    OpenGame().events.push_back({TGameEventKind::OBSTACLE_DUE, -1, obstacle->pos.x, obstacle->pos.y});
    OpenGame().spawned_at = GameContext().clock;
}

} // namespace

const std::vector<TGameEvent>& GameTick(const TInputFrame& frame)
{
    OpenGame().ClearEvents();
    if (OpenGame().over)
        return OpenGame().events;
    ApplyCommands(frame.commands);
    if (OpenGame().paused)
        return OpenGame().events;
    GameContext().clock += TICK_MS;
    if (CheckForWinner())
        return OpenGame().events;
    ApplyPresses(frame);
    BulletInfoUpdate();      // the events the last tick's bullets left
    const auto healths = Healths();
    OpenGame().world->Update(false);       // one step of every rule of the world
    RecordDeathsAndFree(healths);
    SteerHeldActions(frame);
    SpawnPeriodicObstacle();
    return OpenGame().events;
}

void Fire(std::int32_t player)
{
    TPlayer* p = OpenGame().Player(player);
    std::unique_ptr<TBullet> bullet = OpenGame().LaunchBullet(player);
    if (!bullet)
        return;
    OpenGame().events.push_back({TGameEventKind::SHOT, player, p->pos.x, p->pos.y, bullet->info->fn_id});
    OpenGame().shots->AddParticle(std::move(bullet));
}

std::string WinnerMessage(const std::string& winner_name, const std::string& standing, const std::string& readme)
{
    return "And the winner is: \r" + winner_name + "\rCongratulations!\r\r" + (standing.empty() ? "" : standing + "\r\r") +
           "More information about the program can be found at \r" + readme;
}

std::string NobodyWonMessage(const std::string& readme)
{
    return "Nobody won: the last players fell together.\r\rMore information about the program can be found at \r" + readme;
}

std::string GameOverMessage(const TGameEvent& over, const std::string& readme)
{
    if (over.player < 0 || !OpenGame().Player(over.player))
        return NobodyWonMessage(readme);
    return WinnerMessage(OpenGame().Player(over.player)->name, OpenGame().match.Standing(over.player, over.match_won), readme);
}
