#include "app/desktop/hostinghint.h"

std::string PortMappingWords(const std::optional<TPortMapping>& mapping, std::uint16_t port)
{
    const std::string p = std::to_string(port);
    if (!mapping)
        return "Asking your router to open port " + p + "...";
    if (mapping->Opened())
        return "Your router opened port " + std::to_string(mapping->public_port) +
               ": friends can join " + PublicEndpoint(*mapping);
    if (!mapping->answered)
        return "No router answered UPnP or NAT-PMP";
    return "Your router did not open port " + p + ": " + mapping->why;
}

std::string HostingHint(const std::optional<TPortMapping>& mapping, std::uint16_t port,
                        const std::vector<std::string>& own_addresses)
{
    std::string where;
    for (const std::string& a : own_addresses)
        where += (where.empty() ? "" : ", ") + a;
    if (where.empty())
        where = "this machine's address";
    const std::string p = std::to_string(port);
    std::string hint = PortMappingWords(mapping, port) + "\n";
    if (mapping && mapping->Opened())
        return hint + "At home, friends join at " + where + ", port " + p + ".";
    return hint + "Friends join at " + where + ", port " + p + ". Players outside your home need UDP port " + p +
           " forwarded to this machine on your router.";
}
