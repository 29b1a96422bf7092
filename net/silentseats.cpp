/*
 * Moves seats between machines and the computer by keeping one bit per seat in computer and
 * waiting. Watch turns silence into waiting and then, through TakeOver, into a computer seat;
 * InputFrom fixes the tick at which such a seat goes back, and HandBack clears its bit once that
 * tick is reached. Returning changes nothing itself: it finds which old machine a newcomer matches
 * and which seats it may have.
 */
#include "net/silentseats.h"

#include "game/inputframe.h"

#include <algorithm>
#include <bit>

void TSilentSeats::Begin(std::uint8_t playing)
{
    computer = playing;
    waiting = 0;
    back_at = {-1, -1, -1, -1};
}

TSilentSeats::TChange TSilentSeats::Watch(Clock::time_point now, const THostMachines& machines,
                                          const std::array<std::int32_t, 4>& machine_of_seat)
{
    std::uint8_t wait = 0;
    const std::uint8_t before = computer;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // A seat the computer already plays is left alone however its machine fares; HandBack is
        // what gives it back.
        if ((computer >> s & 1U) || machine_of_seat[i] < 0)
            continue;
        const THostMachine& m = machines[machine_of_seat[i]];
        const auto silence = now - m.heard;
        // For a machine still here the silence counts from when it was last heard, so the time
        // before the takeover uses up part of return_ms; for one that left it counts from now.
        if (!m.Here() || silence >= std::chrono::milliseconds(times.computer_ms))
            TakeOver(static_cast<std::uint8_t>(1U << s), m.Here() ? m.heard : now);
        else if (silence >= std::chrono::milliseconds(times.wait_ms))
            wait |= static_cast<std::uint8_t>(1U << s);
    }
    TChange change;
    // TakeOver has changed computer in the loop, hence the copy made before it.
    change.computer = computer != before;
    change.status = wait != waiting || change.computer;
    waiting = wait;
    return change;
}

std::optional<TSilentSeats::TReturn> TSilentSeats::Returning(std::int32_t peer,
                                                              const std::vector<TPlayerData>& players,
                                                              const THostMachines& machines,
                                                              const std::array<std::int32_t, 4>& machine_of_seat,
                                                              Clock::time_point now) const
{
    // Without this, an empty list would match a machine with no players, as zero seats equal zero
    // players below.
    if (players.empty())
        return std::nullopt;
    // A machine that left, or fell silent (it crashed, say, and started
    // again), comes back to its seats with the same players, within the
    // time they are kept for it.
    const auto same_names = [](const TPlayerData& a, const TPlayerData& b) { return a.name == b.name; };
    for (std::int32_t o = 0; o < machines.Count(); ++o) {
        const THostMachine& old = machines[o];
        const bool silent = !old.Here() || now - old.heard >= std::chrono::milliseconds(times.wait_ms);
        if (o == peer || !silent || old.players.size() != players.size() ||
            !std::equal(old.players.begin(), old.players.end(), players.begin(), same_names))
            continue;
        std::uint8_t its = 0;
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
            const auto i = static_cast<std::size_t>(s);
            // A seat still only waited for is the machine's without a time limit; one the computer
            // has taken must be within return_ms.
            if (machine_of_seat[i] == o &&
                (!(computer >> s & 1U) || now - silent_since[i] <= std::chrono::milliseconds(times.return_ms)))
                its |= static_cast<std::uint8_t>(1U << s);
        }
        // All its seats or none: with two players and one seat past its time, the count is 1 and
        // the machine is passed over.
        if (std::popcount(its) == static_cast<int>(players.size()))
            return TReturn{o, its};
    }
    return std::nullopt;
}

bool TSilentSeats::TakeOver(std::uint8_t seats, Clock::time_point since)
{
    // Seats the computer already had keep their silent_since and back_at: with computer 0b0001 and
    // seats 0b0011, only 0b0010 is new.
    const auto more = static_cast<std::uint8_t>(seats & ~computer);
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (more >> s & 1U) {
            silent_since[static_cast<std::size_t>(s)] = since;
            back_at[static_cast<std::size_t>(s)] = -1;
        }
    computer |= more;
    return more != 0;
}

std::optional<std::int32_t> TSilentSeats::InputFrom(std::int32_t seat, std::int32_t first, bool caught_up,
                                                    std::int32_t next)
{
    if (!(computer >> seat & 1U))
        return first;
    std::int32_t& back = back_at[static_cast<std::size_t>(seat)];
    if (back < 0) {
        if (!caught_up)
            return std::nullopt;
        // Fixed once, and kept even if caught_up is false later. With next 120 and first 118, back
        // is 120, and the inputs for 118 and 119 do not count.
        back = std::max(next, first);
    }
    return std::max(first, back);
}

std::uint8_t TSilentSeats::HandBack(std::int32_t tick)
{
    std::uint8_t back = 0;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        std::int32_t& at = back_at[static_cast<std::size_t>(s)];
        // A seat whose return tick is not yet known (-1) stays with the computer.
        if ((computer >> s & 1U) && at >= 0 && at <= tick) {
            back |= static_cast<std::uint8_t>(1U << s);
            at = -1;
        }
    }
    computer &= static_cast<std::uint8_t>(~back);
    return back;
}
