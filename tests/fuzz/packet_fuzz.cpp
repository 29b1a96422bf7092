// Any bytes as a packet from a peer: the reader either reads a packet or
// says why it drops it, never anything else; what it reads, written again,
// is the very same bytes.

#include "fuzzcheck.h"

#include "net/packet.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string why;
    const std::optional<TPacket> packet = ReadPacket({data, size}, &why);
    if (!packet) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    FUZZ_CHECK(size <= NET_MAX_PACKET);
    if (const auto* input = std::get_if<TInputPacket>(&*packet))
        FUZZ_CHECK((input->seats == 0) == input->ticks.empty() &&
                   input->ticks.size() <= static_cast<std::size_t>(NET_MAX_TICKS));
    if (const auto* ticks = std::get_if<TTicksPacket>(&*packet))
        FUZZ_CHECK(ticks->frames.size() <= static_cast<std::size_t>(NET_MAX_TICKS));
    // A start's header may name its fields in another order or skip unknown
    // ones; every other kind writes back byte for byte.
    const std::vector<std::uint8_t> again = WritePacket(*packet);
    if (!std::holds_alternative<TStartPacket>(*packet))
        FUZZ_CHECK(again == std::vector<std::uint8_t>(data, data + size));
    const std::optional<TPacket> twice = ReadPacket(again);
    FUZZ_CHECK(twice.has_value());
    FUZZ_CHECK(WritePacket(*twice) == again);
    return 0;
}
