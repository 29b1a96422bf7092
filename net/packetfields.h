#pragma once
// The fields the packets share, each written and read by one pair: a
// player's input in a byte or three, a column of values as runs, a player's
// data, a machine's figures. Every reader checks what it reads and fails
// the packet (TByteReader::Fail) on anything else.

#include "formats/bytestream.h"
#include "formats/replayheader.h"
#include "net/packet.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Ticks a game may reach: four hours, as a replay.
inline constexpr std::int64_t PACKET_MAX_TICK = REPLAY_MAX_TICKS;

void WriteInput(TByteWriter& w, const TPlayerInput& in);
TPlayerInput ReadInput(TByteReader& r);
void WritePlayer(TByteWriter& w, const TPlayerData& p);
TPlayerData ReadPlayer(TByteReader& r);
void WriteFigures(TByteWriter& w, const TPlayFigures& f);
TPlayFigures ReadFigures(TByteReader& r);

// A column of values, one per tick, as runs: how many ticks in a row hold
// the same value, then the value. Inputs change every few ticks, so a
// packet that carries a round trip of ticks stays small.
template <class T, class Write>
void WriteRuns(TByteWriter& w, std::size_t count, const std::function<T(std::size_t)>& at, Write write)
{
    for (std::size_t i = 0; i < count;) {
        std::size_t run = 1;
        while (i + run < count && at(i + run) == at(i))
            ++run;
        w.Unsigned(run);
        write(at(i));
        i += run;
    }
}

template <class T, class Read>
void ReadRuns(TByteReader& r, std::size_t count, const std::function<T&(std::size_t)>& at, Read read)
{
    for (std::size_t i = 0; i < count;) {
        const auto run = static_cast<std::size_t>(r.Within(1, static_cast<std::int64_t>(count - i), "a run of ticks"));
        const T value = read();
        // Runs are as long as they can be: one packet, one way to write it.
        if (i > 0 && at(i - 1) == value)
            r.Fail("a run of ticks goes on from the one before");
        for (std::size_t k = 0; k < run; ++k)
            at(i + k) = value;
        i += run;
    }
}

