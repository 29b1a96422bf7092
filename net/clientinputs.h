#pragma once
// A machine's own inputs in a game: made a few ticks ahead of the game (the
// input delay), sent to the host with those it may have lost, and kept
// until the host has them.

#include "game/inputframe.h"
#include "net/lockstep.h"
#include "net/packet.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

class TClientInputs {
public:
    using TInputs = std::array<TPlayerInput, 4>;  // only this machine's seats' count

    // The next tick's.
    void Add(const TInputs& inputs);
    // Ticks before tick that are whole already (after a return) need none.
    void SkipTo(std::int32_t tick);
    std::int32_t Made() const { return made; }
    // The host has said it has every input before tick.
    void HostHas(std::int32_t tick);

    // What to send now for seats, or nothing: the inputs the host lacks,
    // and at least the last made, so that the host hears which ticks this
    // machine has (every tick before received), the oldest first.
    // patience_ms: how long the host's answer may take.
    std::optional<TInputPacket> Packet(std::uint8_t seats, std::int32_t received, std::uint8_t game, double now_ms,
                                       double patience_ms);

private:
    std::deque<TInputs> kept;  // from tick first_kept on
    std::int32_t first_kept = 0;
    std::int32_t made = 0;
    std::int32_t host_has = 0;  // the host has every input before it
    TResend resend;
};
