/*
 * Builds a TGameSetup from the standing game, the options and the weapons file, and starts the
 * game from it, directly or through a stepper. The weapons are read anew at each start, and the
 * options are written after the game has stopped.
 */
#include "playing/localgame.h"

#include "formats/keynames.h"
#include "formats/options.h"
#include "formats/weaponsfile.h"
#include "game/game.h"
#include "game/gamesetup.h"
#include "game/gamestate.h"
#include "game/weapon.h"
#include "playing/keyboard.h"
#include "playing/tickstepper.h"

TGameSetup LocalSetup(const TGame& game, std::uint64_t seed, const TPlayerOptions& options, std::string& note)
{
    const TGameState& state = game.State();
    TGameSetup setup;
    setup.seed = seed;
    setup.start_clock = state.context.clock;
    setup.players = options;
    TWeaponTable weapons;
    note = InitWeapons(weapons);
    setup.weapons = weapons.Played();
    setup.pending_events = state.bullet_events.Copies();
    return setup;
}

std::string StartLocalGame(TGame& game, std::uint64_t seed, const TPlayerOptions& options, TTickStepper* stepper)
{
    std::string note;
    try {
        const TGameSetup setup = LocalSetup(game, seed, options, note);
        if (stepper)
            stepper->Start(setup);
        else
            game.Start(setup);
    } catch (...) {
        // Whatever throws, be it the weapons file or the start itself, the game is dropped before
        // the error goes on.
        game.Drop();
        throw;
    }
    return note;
}

TIdlePlayers IdlePlayers(const TPlayerOptions& options, const TKeyBindings& keys,
                         const std::array<std::string, 4>& pads)
{
    TIdlePlayers who;
    who.players = options;
    // The panel's own array sizes bound both loops, so keys must have at least as many seats and
    // actions.
    for (std::size_t i = 0; i < who.keys.size(); ++i)
        for (std::size_t a = 0; a < who.keys[i].size(); ++a)
            who.keys[i][a] = KeyLabel(keys[i][a]);
    who.pads = pads;
    who.pause_keys = PauseKeyNames(keys);
    return who;
}

void StopLocalGame(TGame& game, const TPlayerOptions& options)
{
    game.Stop();
    SaveOptions(options);
}
