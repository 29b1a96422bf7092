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
#include "game/world.h"
#include "options/options.h"

#include <cassert>

namespace {
// The context of the one game that exists: the rest of the game's state is
// still kept beside it, in the globals game/world.h declares.
TWorldContext* open_game = nullptr;
} // namespace

TWorldContext& GameContext()
{
    assert(open_game && "no game exists");
    return *open_game;
}

TGame::TGame(std::optional<std::uint64_t> s) : context(std::make_unique<TWorldContext>(s ? *s : SystemSeed()))
{
    assert(!open_game && "one game at a time");
    open_game = context.get();
    Clear();
    BIS = std::make_unique<TBulletInfoStack>();
    seed = context->seed;
    CreatePlayerData();
}

TGame::~TGame()
{
    if (PS)
        DiscardBulletEvents(*PS);
    Clear();
    open_game = nullptr;
}

void TGame::Clear()
{
    FreeWorld();  // the players' links clear themselves
    WA_SIZE = 4;
    PLAYER_NUM = 4;
    PLAYER_DEAD.fill(true);
    PLAYED_BY.fill({});
    SPAWNED_TIME = 0;
    MATCH = TMatch();
    END_GAME = true;
    PAUSED = false;
    ClearTickEvents();
    BIS.reset();
    FreePlayerData();
}

std::string TGame::Start(std::uint64_t game_seed)
{
    seed = game_seed;
    return StartGame(game_seed);
}

std::string TGame::Start(const TGameSetup& setup)
{
    seed = setup.seed;
    return StartGame(setup.seed, &setup);
}

void TGame::Stop()
{
    StopGame();
}

void TGame::Drop()
{
    if (PS)
        DiscardBulletEvents(*PS);
    FreeWorld();
    PLAYER_DEAD.fill(true);
    END_GAME = true;
    PAUSED = false;
}

TGameSetup TGame::Setup() const
{
    return CurrentSetup();
}

const std::vector<TGameEvent>& TGame::Step(const TInputFrame& frame)
{
    return GameTick(frame);
}

void TGame::Save(TSnapshot& into) const
{
    SaveSnapshot(into);
}

void TGame::Restore(const TSnapshot& from)
{
    RestoreSnapshot(from);
    seed = GameContext().seed;
}

TGameState TGame::State() const
{
    if (END_GAME)
        return PS ? TGameState::OVER : TGameState::IDLE;
    return PAUSED ? TGameState::PAUSED : TGameState::RUNNING;
}
