/*
 * Builds the text shown when a game ends. GameOverMessage picks between a win and a draw; for a
 * win it adds what MatchStanding says, and both kinds end with the README's place. The sentences
 * go through say for translation before FillWords puts names, scores and paths in.
 */
#include "app/desktop/endmessage.h"

#include "game/gameevents.h"
#include "game/gamestate.h"
#include "game/match.h"

#include <algorithm>

namespace {

// The message window breaks its lines at \r; the translations, at \n.
std::string Lines(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

// player counts from 0 and must be a valid index; an unnamed player 2 becomes "Player 3".
std::string NameOf(const TPlayerOptions& players, std::int32_t player, const TSay& say)
{
    const std::string& name = players[static_cast<std::size_t>(player)].name;
    return name.empty() ? FillWords(say(ZOZO_WORDS("TEndMessage", "Player %1"), 0), {std::to_string(player + 1)}) : name;
}

std::string MoreInformation(const std::string& readme, const TSay& say)
{
    // Lines runs on the translated words before the path goes in, so the path itself is never
    // altered.
    return FillWords(Lines(say(ZOZO_WORDS("TEndMessage", "More information about the program can be found at \n%1"), 0)),
                     {readme});
}

} // namespace

std::string WinnerMessage(const std::string& winner_name, const std::string& standing, const std::string& readme,
                          const TSay& say)
{
    return FillWords(Lines(say(ZOZO_WORDS("TEndMessage", "And the winner is: \n%1\nCongratulations!"), 0)), {winner_name}) +
           "\r\r" + (standing.empty() ? "" : standing + "\r\r") + MoreInformation(readme, say);
}

std::string NobodyWonMessage(const std::string& readme, const TSay& say)
{
    return say(ZOZO_WORDS("TEndMessage", "Nobody won: the last players fell together."), 0) + "\r\r" +
           MoreInformation(readme, say);
}

std::string MatchStanding(const TMatch& match, const TPlayerOptions& players, std::int32_t winner, bool took_match,
                          const TSay& say)
{
    if (match.first_to <= 0)
        return {};
    if (took_match)
        return FillWords(say(ZOZO_WORDS_N("TEndMessage", "%1 wins the match, the first to %n wins! A new match begins."),
                             match.first_to),
                         {NameOf(players, winner, say)});
    // All four players are listed, for example "Ann 2, Player 2 0, Bob 1, Player 4 0" when the
    // second and fourth have no name.
    std::string score;
    for (std::int32_t i = 0; i < 4; ++i)
        score += (i ? ", " : "") + NameOf(players, i, say) + " " + std::to_string(match.wins[i]);
    return FillWords(say(ZOZO_WORDS("TEndMessage", "Wins: %1 (first to %2)."), 0), {score, std::to_string(match.first_to)});
}

std::string GameOverMessage(const TGameState& game, const TGameEvent& over, const std::string& readme, const TSay& say)
{
    // A negative player means a draw, and is tested first so that game.Player is asked only for
    // numbers from 0 up; a null from it also ends as a draw.
    if (over.player < 0 || !game.Player(over.player))
        return NobodyWonMessage(readme, say);
    return WinnerMessage(game.Player(over.player)->name,
                         MatchStanding(game.match, game.built_from.players, over.player, over.match_won, say), readme,
                         say);
}
