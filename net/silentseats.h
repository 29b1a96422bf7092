#pragma once
// Who plays each seat of the game being played, the machines or the host's
// computer players, as machines fall silent and come back. The computer
// plays the seats no machine took from the start. A machine silent for a
// while is waited for (every machine is told); after longer, or at once
// when it leaves, the computer takes its seats and the game goes on; a
// machine that comes back soon enough with the same players takes them
// back, from the tick its inputs reach the host again once it has caught
// up with the game (until then the computer plays them).
//
// This is the bookkeeping alone: the host seats its computer players and
// tells every machine when it says so.

#include "formats/options.h"
#include "net/hostmachines.h"
#include "net/packet.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

struct TSilenceTimes {
    // A seat's machine silent this long is waited for; this long, played by
    // the computer; a machine that comes back to seats the computer has
    // played for this long no more has them.
    std::int32_t wait_ms = 0, computer_ms = 0, return_ms = 0;
};

class TSilentSeats {
public:
    using Clock = std::chrono::steady_clock;

    explicit TSilentSeats(TSilenceTimes times) : times(times) {}

    // A game starts with the computer playing these seats; none waited for.
    void Begin(std::uint8_t computer);
    // The game has ended: nobody is waited for, the computer plays nothing.
    void End() { waiting = computer = 0; }

    std::uint8_t Computer() const { return computer; }
    // What every machine is told of the seats.
    TStatusPacket Status() const { return {waiting, computer}; }

    struct TChange {
        bool computer = false;  // the computer plays other seats: seat its players anew
        bool status = false;    // every machine is to be told
    };
    // Looks at every seat a machine plays (machine_of_seat: the peers, -1
    // for none) and at how long each machine has been silent.
    TChange Watch(Clock::time_point now, const THostMachines& machines,
                  const std::array<std::int32_t, 4>& machine_of_seat);

    // A machine says hello in the game with players: the machine it was
    // (silent, or gone, and with the same players by name) and the seats
    // that are its again, or nothing.
    struct TReturn {
        std::int32_t machine = -1;
        std::uint8_t seats = 0;
    };
    std::optional<TReturn> Returning(std::int32_t peer, const std::vector<TPlayerData>& players,
                                     const THostMachines& machines,
                                     const std::array<std::int32_t, 4>& machine_of_seat, Clock::time_point now) const;
    // The computer plays these seats too, their machine silent since then;
    // whether it plays any more than before.
    bool TakeOver(std::uint8_t seats, Clock::time_point since);

    // The first tick from first on for which a machine's input for seat
    // counts, or nothing while the computer plays the seat and the machine
    // has not caught up with the game (caught_up). A seat the computer plays
    // comes back to its machine from the next tick to make (next), or the
    // first of its inputs if later; every machine then sees the change in
    // the frames.
    std::optional<std::int32_t> InputFrom(std::int32_t seat, std::int32_t first, bool caught_up, std::int32_t next);
    // The seats that are their machines' again from tick on: the computer
    // plays them no more.
    std::uint8_t HandBack(std::int32_t tick);

private:
    TSilenceTimes times;
    std::uint8_t waiting = 0, computer = 0;  // as last told
    std::array<Clock::time_point, 4> silent_since{};
    // The tick a seat the computer plays is its machine's again, -1 while
    // not known.
    std::array<std::int32_t, 4> back_at{-1, -1, -1, -1};
};
