#include "playing/localgame.h"

#include "game/weapon.h"
#include "formats/weaponsfile.h"
#include "game/game.h"
#include "game/gamesetup.h"
#include "game/gamestate.h"
#include "formats/options.h"

TGameSetup LocalSetup(const TGame& game, std::uint64_t seed, std::string& note)
{
    const TGameState& state = game.State();
    TGameSetup setup;
    setup.seed = seed;
    setup.start_clock = state.context.clock;
    // Without option records (a game beside the first) the players are the
    // shipped ones, as a first start without "options.txt" has them.
    for (std::int32_t i = 0; i < 4; ++i) {
        const auto& record = OPT_PLAYER[static_cast<std::size_t>(i)];
        setup.players[static_cast<std::size_t>(i)] = record ? *record : DefaultPlayerData(i);
    }
    TWeaponTable weapons;
    note = InitWeapons(weapons);
    setup.weapons = weapons.Played();
    setup.pending_events = state.bullet_events.Copies();
    return setup;
}

std::string StartLocalGame(TGame& game, std::uint64_t seed)
{
    std::string note;
    try {
        game.Start(LocalSetup(game, seed, note));
    } catch (...) {
        game.Drop();
        throw;
    }
    return note;
}

void StopLocalGame(TGame& game)
{
    game.Stop();
    SaveGameData();
}
