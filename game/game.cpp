#include "game/game.h"

#include "combat/bullet.h"
#include "combat/bulletinfo.h"
#include "combat/weapon.h"
#include "engine/random.h"
#include "engine/worldcontext.h"
#include "engine/zozoviriroduva.h"
#include "game/gametick.h"
#include "game/match.h"
#include "game/snapshot.h"
#include "game/statehash.h"
#include "game/world.h"
#include "options/options.h"

#include <cassert>

namespace {
// The one game that exists, which the world's functions still reach through
// OpenGame rather than being handed it.
TGameState* open_game = nullptr;
} // namespace

TGameState& OpenGame()
{
    assert(open_game && "no game exists");
    return *open_game;
}

TWorldContext& GameContext()
{
    return OpenGame().context;
}

TGame::TGame(std::optional<std::uint64_t> s) : state(std::make_unique<TGameState>(s ? *s : SystemSeed()))
{
    assert(!open_game && "one game at a time");
    open_game = state.get();
    seed = state->context.seed;
    CreatePlayerData();
}

TGame::~TGame()
{
    if (state->world)
        DiscardBulletEvents(*state->world);
    FreeWorld(*state);  // the players' links clear themselves
    FreePlayerData();
    open_game = nullptr;
}

std::string TGame::Start(std::uint64_t game_seed)
{
    seed = game_seed;
    return StartGame(*state, game_seed);
}

std::string TGame::Start(const TGameSetup& setup)
{
    seed = setup.seed;
    return StartGame(*state, setup.seed, &setup);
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
