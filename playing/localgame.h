#pragma once
// A game played at this machine, as its files make it: the players of
// "options.txt" (as the option records hold them) and the weapons of
// "weapons.txt", read at every start so that edits take effect at the next
// one; the options file written when the game stops. The game itself reads
// and writes no file.

#include <cstdint>
#include <string>

class TGame;
struct TGameSetup;

// What a game started now at this machine plays: the seed given, the clock
// and the waiting bullet events as the game stands (they run on from game
// to game), the option records' players (the shipped ones without
// records) and the weapons of "weapons.txt" (InitWeapons). note: what to
// tell the player of the weapons ("" for nothing). Throws TTextFileError
// as InitWeapons does.
TGameSetup LocalSetup(const TGame& game, std::uint64_t seed, std::string& note);
// Starts the game from LocalSetup; returns its note. When the weapons file
// stops the start, a game still running is dropped without a trace, the
// game idles and the error is passed on.
std::string StartLocalGame(TGame& game, std::uint64_t seed);
// Stops the game, then writes the options file (SaveGameData): a failed
// write still leaves the game idle.
void StopLocalGame(TGame& game);
