#pragma once
// A game played at this machine, as its files make it: the players' options
// its driver keeps ("options.txt") and the weapons of "weapons.txt", read at
// every start so that edits take effect at the next one; the options file
// written when the game stops. The game itself reads and writes no file.

#include "formats/controlsfile.h"
#include "game/playerdata.h"
#include "view/idlepanel.h"

#include <cstdint>
#include <string>

class TGame;
class TTickStepper;
struct TGameSetup;

// What a game started now at this machine plays: the seed given, the clock
// and the waiting bullet events as the game stands (they run on from game
// to game), the players' options and the weapons of "weapons.txt"
// (InitWeapons). note: what to tell the player of the weapons ("" for
// nothing). Throws TTextFileError as InitWeapons does.
TGameSetup LocalSetup(const TGame& game, std::uint64_t seed, const TPlayerOptions& options, std::string& note);
// Starts the game from LocalSetup, on stepper when one is given; returns its
// note. When the weapons file stops the start, a game still running is
// dropped without a trace, the game idles and the error is passed on.
std::string StartLocalGame(TGame& game, std::uint64_t seed, const TPlayerOptions& options,
                           TTickStepper* stepper = nullptr);
// Stops the game, then writes the options file (SaveOptions): a failed
// write still leaves the game idle.
void StopLocalGame(TGame& game, const TPlayerOptions& options);

// Who plays at this machine, as the side panel shows it before Start: the
// players' options, their keys by name ("?" for none) and gamepads (pads[i]:
// player i's, "" for none), and the pause keys the bindings leave free.
TIdlePlayers IdlePlayers(const TPlayerOptions& options, const TKeyBindings& keys,
                         const std::array<std::string, 4>& pads);
