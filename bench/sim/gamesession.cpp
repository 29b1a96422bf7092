#include "sim/gamesession.h"

#include "combat/bullet.h"
#include "combat/bulletinfo.h"
#include "combat/weapon.h"
#include "engine/zozoviriroduva.h"
#include "options/options.h"
#include "shell/mytime.h"
#include "shell/world.h"

TGameSession::TGameSession()
{
    BIS = std::make_unique<TBulletInfoStack>();
    GAME_TIME = 42;
    INTERRUPT = false;
    END_GAME = true;
    PS.reset();
    CreatePlayerData();
    try {
        LoadGameData();
    } catch (...) {
        FreePlayerData();
        BIS.reset();
        throw;
    }
}

TGameSession::~TGameSession()
{
    // The world goes without a trace: its bullets post nothing and the
    // options file is not written.
    if (PS)
        DiscardBulletEvents(*PS);
    PS.reset();
    FreeWeapons();
    END_GAME = true;
    INTERRUPT = false;
    KEYSTATES.fill(false);
    PLAYER_DEAD.fill(true);
    BIS.reset();
    FreePlayerData();
}
