/*
 * Reads ports and addresses strictly: the whole text must fit the form, or the caller gets no
 * value. Both address readers leave the port to ParsePort, so one range rule holds for all.
 */
#include "net/netaddress.h"

#include <charconv>

std::optional<std::uint16_t> ParsePort(std::string_view text)
{
    unsigned value = 0;
    const char* const end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // Parsing must stop exactly at the end, so "80x" fails, as do an empty text, a sign and a
    // number too large for unsigned.
    if (error != std::errc() || next != end || next == text.data() || value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<THostAndPort> ParseHostAndPort(const std::string& text)
{
    // The last colon splits the text, so "a:b:80" gives the host "a:b".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || text.find_first_of(" \t\r\n") != std::string::npos)
        return std::nullopt;
    const std::optional<std::uint16_t> port = ParsePort(std::string_view(text).substr(colon + 1));
    if (!port)
        return std::nullopt;
    return THostAndPort{text.substr(0, colon), *port};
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
        // The end is tested before *next is read, so text that stops after a number is never read
        // past.
        if (error != std::errc() || next == at || next - at > 3 || part > 255 || next == end || *next != ends)
            return std::nullopt;
        address.ip = address.ip << 8 | part;
        at = next + 1;
    }
    const std::optional<std::uint16_t> port = ParsePort(std::string_view(at, static_cast<std::size_t>(end - at)));
    if (!port)
        return std::nullopt;
    address.port = *port;
    return address;
}
