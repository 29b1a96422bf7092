/*
 * Puts into words what a router answered about the game's port and where friends can join.
 * HostingHint starts with the line from PortMappingWords and adds the joining advice, both judged
 * by the same mapping, so the two sentences agree on whether the port is open.
 */
#include "app/desktop/hostinghint.h"

std::string PortMappingWords(const std::optional<TPortMapping>& mapping, std::uint16_t port, const TSay& say)
{
    const std::string p = std::to_string(port);
    // An absent mapping means no answer yet; it has to be ruled out first, because the branches
    // below read through it.
    if (!mapping)
        return FillWords(say(ZOZO_WORDS("THostingHint", "Asking your router to open port %1..."), 0), {p});
    // The router may open another public port than the one asked for, so this sentence names
    // public_port and not port.
    if (mapping->Opened())
        return FillWords(say(ZOZO_WORDS("THostingHint", "Your router opened port %1: friends can join %2"), 0),
                         {std::to_string(mapping->public_port), PublicEndpoint(*mapping)});
    if (!mapping->answered)
        return say(ZOZO_WORDS("THostingHint", "No router answered UPnP or NAT-PMP"), 0);
    return FillWords(say(ZOZO_WORDS("THostingHint", "Your router did not open port %1: %2"), 0), {p, mapping->why});
}

std::string HostingHint(const std::optional<TPortMapping>& mapping, std::uint16_t port,
                        const std::vector<std::string>& own_addresses, const TSay& say)
{
    std::string where;
    for (const std::string& a : own_addresses)
        where += (where.empty() ? "" : ", ") + a;
    // With no address known, a general phrase keeps the sentence whole.
    if (where.empty())
        where = say(ZOZO_WORDS("THostingHint", "this machine's address"), 0);
    const std::string p = std::to_string(port);
    const std::string hint = PortMappingWords(mapping, port, say) + "\n";
    if (mapping && mapping->Opened())
        return hint + FillWords(say(ZOZO_WORDS("THostingHint", "At home, friends join at %1, port %2."), 0), {where, p});
    return hint + FillWords(say(ZOZO_WORDS("THostingHint", "Friends join at %1, port %2. Players outside your home "
                                                            "need UDP port %2 forwarded to this machine on your "
                                                            "router."),
                                0),
                            {where, p});
}
