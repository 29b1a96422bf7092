#pragma once
// Matches: every player's wins since the game object was made and, when a
// match length is set, the first to that many wins takes the match, and the
// count starts again. The scores live in the game's state (its snapshots and
// a replay's header keep them too), never in the game's files.

#include <array>
#include <cstdint>

class TMatch {
public:
    // Wins that take a match; 0 plays games only, and counts them.
    std::int32_t first_to = 0;
    std::array<std::int32_t, 4> wins{};

    // Counts a game won; true when it took the match, whose count then
    // starts again.
    bool Won(std::int32_t player);
};
