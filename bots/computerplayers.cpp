/*
 * Fills the four seats with computer players and, on each Play, takes one look at the game for all
 * of them to share.
 */
#include "bots/computerplayers.h"

#include "game/world.h"

void TComputerPlayers::Seat(const TSeats& seats, std::uint64_t seed)
{
    for (std::int32_t i = 0; i < 4; ++i) {
        if (players[i])
            players[i]->LetGo();
        players[i].reset();
        if (seats[i])
            players[i].emplace(i, *seats[i], seed);
        OpenGame().played_by[i] = seats[i] ? ComputerSeatName(*seats[i]) : std::string();
    }
}

void TComputerPlayers::Play()
{
    bool any = false;
    for (const auto& p : players)
        any |= p.has_value();
    if (!any)
        return;
    // While the game is over or paused the look is not renewed, but the players still run, with
    // sight as it was.
    if (!OpenGame().over && !OpenGame().paused)
        sight.Look();
    for (auto& p : players)
        if (p)
            p->Play(sight);
}

TSeats TComputerPlayers::Seats() const
{
    TSeats seats;
    for (std::int32_t i = 0; i < 4; ++i)
        if (players[i])
            seats[i] = players[i]->Level();
    return seats;
}
