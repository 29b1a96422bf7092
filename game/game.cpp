/*
 * Owns one game's state and passes each call on to the functions that work on it. The seed is kept
 * beside the state, so Start and Restore must both set it.
 */
#include "game/game.h"

#include "game/bullet.h"
#include "game/bulletinfo.h"
#include "game/weapon.h"
#include "core/random.h"
#include "core/worldcontext.h"
#include "core/particleworld.h"
#include "game/gametick.h"
#include "game/match.h"
#include "game/snapshot.h"
#include "game/statehash.h"
#include "game/world.h"

TGame::TGame(std::optional<std::uint64_t> s) : state(std::make_unique<TGameState>(s ? *s : SystemSeed()))
{
    seed = state->context.seed;
}

TGame::~TGame()
{
    // Events go first, since freeing a bullet that still has one would post it.
    if (state->world)
        DiscardBulletEvents(*state->world);
    FreeWorld(*state);  // the players' links clear themselves
}

void TGame::Start(const TGameSetup& setup)
{
    seed = setup.seed;
    StartGame(*state, setup);
}

void TGame::Stop()
{
    StopGame(*state);
}

void TGame::Drop()
{
    if (state->world)
        DiscardBulletEvents(*state->world);
    FreeWorld(*state);
    // Dropping leaves the game marked as over, with no seat alive and no pause left behind.
    state->dead.fill(true);
    state->over = true;
    state->paused = false;
}

TGameSetup TGame::Setup() const
{
    return CurrentSetup(*state);
}

const std::vector<TGameEvent>& TGame::Step(const TInputFrame& frame)
{
    return GameTick(*state, frame);
}

void TGame::Save(TSnapshot& into) const
{
    SaveSnapshot(*state, into);
}

void TGame::Restore(const TSnapshot& from)
{
    RestoreSnapshot(*state, from);
    seed = state->context.seed;
}

std::uint64_t TGame::Hash() const
{
    return StateHash(*state);
}

TStateParts TGame::HashParts() const
{
    return StateHashParts(*state);
}

TGamePhase PhaseOf(const TGameState& game)
{
    // Over is tested before paused, so a pause flag still set on a finished game has no effect.
    // The world alone tells OVER from IDLE.
    if (game.over)
        return game.world ? TGamePhase::OVER : TGamePhase::IDLE;
    return game.paused ? TGamePhase::PAUSED : TGamePhase::RUNNING;
}

TGamePhase TGame::Phase() const
{
    return PhaseOf(*state);
}
