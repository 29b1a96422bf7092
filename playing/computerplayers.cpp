/*
 * Keeps a computer player for each seat given a level. Seat fills the seats, and Play takes one
 * look at the game and gathers what each player holds.
 */
#include "playing/computerplayers.h"

#include "game/gamestate.h"

void TComputerPlayers::Seat(TGameState& game, const TSeats& seats, std::uint64_t seed)
{
    for (std::int32_t i = 0; i < 4; ++i) {
        if (players[i])
            players[i]->LetGo();
        players[i].reset();
        // Built anew even at an unchanged level, so its random stream starts again from seed.
        if (seats[i])
            players[i].emplace(i, *seats[i], seed);
        game.played_by[i] = seats[i] ? ComputerSeatName(*seats[i]) : std::string();
    }
}

std::array<std::uint8_t, FRAME_SEATS> TComputerPlayers::Play(const TGameState& game, std::int32_t ahead)
{
    std::array<std::uint8_t, FRAME_SEATS> held{};
    bool any = false;
    for (const auto& p : players)
        any |= p.has_value();
    // With no computer seated, the look at the game is skipped.
    if (!any)
        return held;
    sight.Look(game);
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i])
            held[i] = players[i]->Play(sight, ahead);
    return held;
}

TSeats TComputerPlayers::Seats() const
{
    TSeats seats;
    for (std::int32_t i = 0; i < 4; ++i)
        if (players[i])
            seats[i] = players[i]->Level();
    return seats;
}
