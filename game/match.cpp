#include "game/match.h"

#include "options/options.h"

namespace {

std::string NameOf(std::int32_t player)
{
    const std::string name = OPT_PLAYER[player] ? OPT_PLAYER[player]->name : std::string();
    return name.empty() ? "Player " + std::to_string(player + 1) : name;
}

} // namespace

bool TMatch::Won(std::int32_t player)
{
    ++wins[player];
    if (first_to <= 0 || wins[player] < first_to)
        return false;
    wins.fill(0);
    return true;
}

std::string TMatch::Standing(std::int32_t winner, bool took_match) const
{
    if (first_to <= 0)
        return {};
    if (took_match)
        return NameOf(winner) + " wins the match, the first to " + std::to_string(first_to) +
               (first_to == 1 ? " win!" : " wins!") + " A new match begins.";
    std::string score;
    for (std::int32_t i = 0; i < 4; ++i)
        score += (i ? ", " : "") + NameOf(i) + " " + std::to_string(wins[i]);
    return "Wins: " + score + " (first to " + std::to_string(first_to) + ").";
}

std::string TMatch::WinsText(std::int32_t player) const
{
    return "Wins: " + std::to_string(wins[player]);
}
