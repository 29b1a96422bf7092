#pragma once
// The words of a game's end: the message that a win or a draw brings up,
// with the match's standing. The game only reports the end (GAME_OVER,
// with its winner and whether it took the match); these say it.

#include "core/words.h"
#include "game/playerdata.h"

#include <cstdint>
#include <string>

class TMatch;
struct TGameEvent;
struct TGameState;

// Where the package installs the README, which the end of a game points to
// (a game played from its source tree points to the tree's own).
inline constexpr const char* INSTALLED_README = "/usr/share/doc/zozoviriroduva/README.md";
// The messages that end a game; standing is what a match adds. Each is
// worded by say: English unless the desktop gives a translation.
std::string WinnerMessage(const std::string& winner_name, const std::string& standing = "",
                          const std::string& readme = INSTALLED_README, const TSay& say = SayInEnglish);
std::string NobodyWonMessage(const std::string& readme = INSTALLED_README, const TSay& say = SayInEnglish);
// What the winner message adds, after the player's win has been counted,
// naming the game's players: "" without a match length.
std::string MatchStanding(const TMatch& match, const TPlayerOptions& players, std::int32_t winner, bool took_match,
                          const TSay& say = SayInEnglish);
// The message that announces the end the event reports (GAME_OVER), with
// the match's standing; read while the ended game's world is still there.
std::string GameOverMessage(const TGameState& game, const TGameEvent& over,
                            const std::string& readme = INSTALLED_README, const TSay& say = SayInEnglish);
