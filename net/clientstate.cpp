/*
 * Decides from the machine's state and the packet's type whether a packet is read, ignored or
 * dropped. Each type has a mask of the states that read it, and VerdictFor tests the current
 * state's bit against that mask.
 */
#include "net/clientstate.h"

#include <type_traits>
#include <variant>

namespace {

// The enum's order gives the bit: CONNECTING 1, LOBBY 2, PLAYING 4, so kLive is 7. Eight bits
// leave room for eight states.
constexpr std::uint8_t Bit(TNetClientState s)
{
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(s));
}

constexpr std::uint8_t kLive =
    Bit(TNetClientState::CONNECTING) | Bit(TNetClientState::LOBBY) | Bit(TNetClientState::PLAYING);

// The states in which a machine reads each kind of packet; none for the
// kinds only a machine sends.
template <class TKind>
constexpr std::uint8_t kReadIn = 0;
template <>
constexpr std::uint8_t kReadIn<TWelcomePacket> = kLive;
template <>
constexpr std::uint8_t kReadIn<TLobbyPacket> = kLive;
template <>
constexpr std::uint8_t kReadIn<TStartPacket> = kLive;
template <>
constexpr std::uint8_t kReadIn<TStatusPacket> = kLive;
template <>
constexpr std::uint8_t kReadIn<TTicksPacket> = Bit(TNetClientState::PLAYING);
template <>
constexpr std::uint8_t kReadIn<TDelayPacket> = Bit(TNetClientState::PLAYING);
template <>
constexpr std::uint8_t kReadIn<TDesyncPacket> = Bit(TNetClientState::PLAYING);
template <>
constexpr std::uint8_t kReadIn<TFiguresPacket> = Bit(TNetClientState::PLAYING);

} // namespace

TPacketVerdict VerdictFor(TNetClientState state, const TPacket& packet)
{
    // Tested first, so after the end even a kind with an empty mask is IGNORED, not DROPPED.
    if (state == TNetClientState::CLOSED || state == TNetClientState::FAILED)
        return TPacketVerdict::IGNORED;
    return std::visit(
        [state](const auto& p) {
            constexpr std::uint8_t read_in = kReadIn<std::decay_t<decltype(p)>>;
            // A packet type without its own specialisation lands here and is dropped in every live
            // state.
            if (read_in == 0)
                return TPacketVerdict::DROPPED;
            // Ticks arriving in LOBBY give 4 & 2, which is 0, so they are ignored.
            return read_in & Bit(state) ? TPacketVerdict::READ : TPacketVerdict::IGNORED;
        },
        packet);
}
