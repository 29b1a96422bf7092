#include "playing/computerplayers.h"

#include "game/gamestate.h"

void TComputerPlayers::Seat(TGameState& game, const TSeats& seats, std::uint64_t seed)
{
    for (std::int32_t i = 0; i < 4; ++i) {
        if (players[i])
            players[i]->LetGo();
        players[i].reset();
        if (seats[i])
            players[i].emplace(i, *seats[i], seed);
        game.played_by[i] = seats[i] ? ComputerSeatName(*seats[i]) : std::string();
    }
}

void TComputerPlayers::Play(const TGameState& game)
{
    bool any = false;
    for (const auto& p : players)
        any |= p.has_value();
    if (!any)
        return;
    sight.Look(game);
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
