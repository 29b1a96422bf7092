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
#include "formats/options.h"

TGame::TGame(std::optional<std::uint64_t> s) : state(std::make_unique<TGameState>(s ? *s : SystemSeed()))
{
    seed = state->context.seed;
    // The option records live as long as the game that found none.
    made_option_records = !OPT_PLAYER[0];
    if (made_option_records)
        CreatePlayerData();
}

TGame::~TGame()
{
    if (state->world)
        DiscardBulletEvents(*state->world);
    FreeWorld(*state);  // the players' links clear themselves
    if (made_option_records)
        FreePlayerData();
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

std::array<std::uint64_t, STATE_PARTS.size()> TGame::HashParts() const
{
    return StateHashParts(*state);
}

TGamePhase TGame::Phase() const
{
    if (state->over)
        return state->world ? TGamePhase::OVER : TGamePhase::IDLE;
    return state->paused ? TGamePhase::PAUSED : TGamePhase::RUNNING;
}
