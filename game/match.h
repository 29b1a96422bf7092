#pragma once
// Matches: every player's wins since the program started and, when a match
// length is set, the first to that many wins takes the match, and the count
// starts again. The scores live in the program, not in the game's files.

#include <array>
#include <cstdint>
#include <string>

class TMatch {
public:
    // Wins that take a match; 0 plays games only, and counts them.
    std::int32_t first_to = 0;
    std::array<std::int32_t, 4> wins{};

    // Counts a game won; true when it took the match, whose count then
    // starts again.
    bool Won(std::int32_t player);
    // What the winner message adds, after the player's win has been
    // counted: "" without a match length.
    std::string Standing(std::int32_t winner, bool took_match) const;
    // What the side panel shows of a player's wins: "Wins: 2".
    std::string WinsText(std::int32_t player) const;
};
