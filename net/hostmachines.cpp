/*
 * Moves each machine through its states and judges its packets by the state it is in. Every state
 * is one bit, every packet kind has a mask of the states it is read in, and VerdictFor tests one
 * against the other. The machines sit in a vector indexed by peer, which grows when a new peer is
 * looked up.
 */
#include "net/hostmachines.h"

#include <type_traits>
#include <variant>

namespace {

constexpr std::uint8_t Bit(TMachineState s)
{
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(s));
}

constexpr std::uint8_t kWelcomed = Bit(TMachineState::IN_LOBBY) | Bit(TMachineState::PLAYING);

// The states in which the host reads each kind of packet; none for the
// kinds only a host sends.
template <class TKind>
constexpr std::uint8_t kReadIn = 0;
template <>
constexpr std::uint8_t kReadIn<THelloPacket> = Bit(TMachineState::CONNECTED) | kWelcomed;
template <>
constexpr std::uint8_t kReadIn<TInputPacket> = Bit(TMachineState::PLAYING);
template <>
constexpr std::uint8_t kReadIn<THashPacket> = Bit(TMachineState::PLAYING);
template <>
constexpr std::uint8_t kReadIn<TGoPacket> = kWelcomed;
template <>
constexpr std::uint8_t kReadIn<TOwnFiguresPacket> = Bit(TMachineState::PLAYING);

} // namespace

// The state is checked before anything is written, so a second hello, though read in kWelcomed,
// cannot replace the seats or players.
bool THostMachine::Welcome(std::uint8_t given, const std::vector<TPlayerData>& brought)
{
    if (state != TMachineState::CONNECTED)
        return false;
    state = TMachineState::IN_LOBBY;
    seats = given;
    players = brought;
    return true;
}

bool THostMachine::Start()
{
    if (state != TMachineState::IN_LOBBY)
        return false;
    state = TMachineState::PLAYING;
    // -1 means no tick yet, so the first one to send, confirmed + 1, is tick 0.
    confirmed = -1;
    inputs_until = told_until = 0;
    resend = TResend();
    figures = TPlayFigures();
    return true;
}

bool THostMachine::End()
{
    if (state != TMachineState::PLAYING)
        return false;
    state = TMachineState::IN_LOBBY;
    return true;
}

bool THostMachine::Flooding(Clock::time_point now, std::int32_t most_per_s)
{
    if (now - second >= std::chrono::seconds(1)) {
        second = now;
        packets = 0;
    }
    // With a limit of 100 the 100th packet gives false and the 101st true, until a packet comes a
    // second or more after the count began.
    return ++packets > most_per_s;
}

TPacketVerdict VerdictFor(TMachineState state, const TPacket& packet)
{
    return std::visit(
        [state](const auto& p) {
            // Tested before the kind, so that even a kind no host reads is IGNORED rather than
            // DROPPED here.
            if (state == TMachineState::GONE)
                return TPacketVerdict::IGNORED;
            constexpr std::uint8_t read_in = kReadIn<std::decay_t<decltype(p)>>;
            if (read_in == 0)
                return TPacketVerdict::DROPPED;
            return read_in & Bit(state) ? TPacketVerdict::READ : TPacketVerdict::IGNORED;
        },
        packet);
}

THostMachine& THostMachines::Connect(std::int32_t peer, Clock::time_point now)
{
    THostMachine& m = (*this)[peer];
    // Clears the seats, players and counts left by an earlier machine with this peer number.
    m = THostMachine{};
    m.state = TMachineState::CONNECTED;
    m.heard = m.second = now;
    return m;
}

THostMachine& THostMachines::operator[](std::int32_t peer)
{
    if (peer >= Count())
        machines.resize(static_cast<std::size_t>(peer) + 1);
    return machines[static_cast<std::size_t>(peer)];
}
