#include "net/netaddress.h"

#include <charconv>

std::optional<THostAndPort> ParseHostAndPort(const std::string& text)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || text.find_first_of(" \t\r\n") != std::string::npos)
        return std::nullopt;
    const char* const digits = text.data() + colon + 1;
    const char* const end = text.data() + text.size();
    unsigned port = 0;
    const auto [next, error] = std::from_chars(digits, end, port);
    if (error != std::errc() || next != end || next == digits || next - digits > 5 || port < 1 || port > 65535)
        return std::nullopt;
    return THostAndPort{text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

std::optional<TUdpAddress> ParseUdpAddress(const std::string& text)
{
    TUdpAddress address;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    // Four parts, each ended by the separator that follows it.
    for (const char ends : {'.', '.', '.', ':'}) {
        unsigned part = 0;
        const auto [next, error] = std::from_chars(at, end, part);
        if (error != std::errc() || next == at || next - at > 3 || part > 255 || next == end || *next != ends)
            return std::nullopt;
        address.ip = address.ip << 8 | part;
        at = next + 1;
    }
    unsigned port = 0;
    const auto [next, error] = std::from_chars(at, end, port);
    if (error != std::errc() || next != end || next == at || next - at > 5 || port < 1 || port > 65535)
        return std::nullopt;
    address.port = static_cast<std::uint16_t>(port);
    return address;
}
