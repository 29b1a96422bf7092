/*
 * Wins are counted by seat; a taken match clears everyone's count.
 */
#include "game/match.h"

bool TMatch::Won(std::int32_t player)
{
    ++wins[player];
    if (first_to <= 0 || wins[player] < first_to)
        return false;
    wins.fill(0);
    return true;
}
