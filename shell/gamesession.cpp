/*
 * Puts the game's globals into their starting state and clears them again, both through Clear. A
 * flag for the whole program marks the open session, and the constructor asserts that there is no
 * other.
 */
#include "shell/gamesession.h"

#include "combat/bullet.h"
#include "combat/bulletinfo.h"
#include "combat/weapon.h"
#include "engine/random.h"
#include "engine/zozoviriroduva.h"
#include "input/actions.h"
#include "options/options.h"
#include "shell/match.h"
#include "shell/mytime.h"
#include "shell/world.h"

#include <cassert>

namespace {
bool session_open = false;
}

TGameSession::TGameSession(std::optional<std::uint64_t> seed)
{
    assert(!session_open && "one game session at a time");
    session_open = true;
    // Clear has to come first: it resets BIS and frees the player data, which are made anew below.
    Clear();
    BIS = std::make_unique<TBulletInfoStack>();
    if (seed)
        RandSeed(*seed);
    else
        Randomize();
    GAME_TIME = 42;
    CreatePlayerData();
}

TGameSession::~TGameSession()
{
    // This must precede Clear, whose FreeWorld takes the bullets away.
    if (PS)
        DiscardBulletEvents(*PS);
    Clear();
    session_open = false;
}

void TGameSession::Clear()
{
    FreeWorld();  // the players' links clear themselves
    WA_SIZE = 4;
    PLAYER_NUM = 4;
    PLAYER_DEAD.fill(true);
    ReleaseAllInput();
    PLAYED_BY.fill({});
    SPAWNED_TIME = 0;
    MATCH = TMatch();
    END_GAME = true;
    INTERRUPT = false;
    PAUSED = false;
    BIS.reset();
    FreePlayerData();
}
