#include "game/game.h"

#include "combat/bullet.h"
#include "combat/bulletinfo.h"
#include "combat/weapon.h"
#include "engine/mytime.h"
#include "engine/random.h"
#include "engine/zozoviriroduva.h"
#include "game/gametick.h"
#include "game/match.h"
#include "game/snapshot.h"
#include "game/world.h"
#include "options/options.h"

#include <cassert>

namespace {
bool game_open = false;
}

TGame::TGame(std::optional<std::uint64_t> s)
{
    assert(!game_open && "one game at a time");
    game_open = true;
    Clear();
    BIS = std::make_unique<TBulletInfoStack>();
    if (s)
        RandSeed(*s);
    else
        Randomize();
    seed = GameSeed();
    GAME_TIME = 42;
    CreatePlayerData();
}

TGame::~TGame()
{
    if (PS)
        DiscardBulletEvents(*PS);
    Clear();
    game_open = false;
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
    seed = GameSeed();
}

TGameState TGame::State() const
{
    if (END_GAME)
        return PS ? TGameState::OVER : TGameState::IDLE;
    return PAUSED ? TGameState::PAUSED : TGameState::RUNNING;
}
