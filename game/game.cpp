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

#include <atomic>
#include <cassert>

namespace {
// The first game made, which the drivers and tests that are not yet handed
// their game reach through OpenGame. Further games, made while it lives,
// are reached only through their TGame; they may step on threads of their
// own.
std::atomic<TGameState*> open_game{nullptr};
} // namespace

TGameState& OpenGame()
{
    TGameState* open = open_game.load(std::memory_order_acquire);
    assert(open && "no game exists");
    return *open;
}

TWorldContext& GameContext()
{
    return OpenGame().context;
}

TGame::TGame(std::optional<std::uint64_t> s) : state(std::make_unique<TGameState>(s ? *s : SystemSeed()))
{
    TGameState* none = nullptr;
    first = open_game.compare_exchange_strong(none, state.get(), std::memory_order_acq_rel);
    seed = state->context.seed;
}

TGame::~TGame()
{
    if (state->world)
        DiscardBulletEvents(*state->world);
    FreeWorld(*state);  // the players' links clear themselves
    if (first)
        open_game.store(nullptr, std::memory_order_release);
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
