#include "app/desktop/endmessage.h"

#include "game/gameevents.h"
#include "game/gamestate.h"
#include "game/match.h"

namespace {

std::string NameOf(const TPlayerOptions& players, std::int32_t player)
{
    const std::string& name = players[static_cast<std::size_t>(player)].name;
    return name.empty() ? "Player " + std::to_string(player + 1) : name;
}

} // namespace

std::string WinnerMessage(const std::string& winner_name, const std::string& standing, const std::string& readme)
{
    return "And the winner is: \r" + winner_name + "\rCongratulations!\r\r" + (standing.empty() ? "" : standing + "\r\r") +
           "More information about the program can be found at \r" + readme;
}

std::string NobodyWonMessage(const std::string& readme)
{
    return "Nobody won: the last players fell together.\r\rMore information about the program can be found at \r" + readme;
}

std::string MatchStanding(const TMatch& match, const TPlayerOptions& players, std::int32_t winner, bool took_match)
{
    if (match.first_to <= 0)
        return {};
    if (took_match)
        return NameOf(players, winner) + " wins the match, the first to " + std::to_string(match.first_to) +
               (match.first_to == 1 ? " win!" : " wins!") + " A new match begins.";
    std::string score;
    for (std::int32_t i = 0; i < 4; ++i)
        score += (i ? ", " : "") + NameOf(players, i) + " " + std::to_string(match.wins[i]);
    return "Wins: " + score + " (first to " + std::to_string(match.first_to) + ").";
}

std::string GameOverMessage(const TGameState& game, const TGameEvent& over, const std::string& readme)
{
    if (over.player < 0 || !game.Player(over.player))
        return NobodyWonMessage(readme);
    return WinnerMessage(game.Player(over.player)->name, MatchStanding(game.match, game.built_from.players, over.player, over.match_won),
                         readme);
}
