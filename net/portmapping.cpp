/*
 * Every text that is not fixed here goes through JsonQuoted, so quotes inside a router's own words
 * in why cannot break the object; a mapping without a router gives a null address.
 */
#include "net/portmapping.h"

#include "net/jsontext.h"

std::string_view RouterName(TPortRouter router)
{
    switch (router) {
    case TPortRouter::UPNP:
        return "upnp";
    case TPortRouter::NATPMP:
        return "natpmp";
    case TPortRouter::NONE:
        break;
    }
    return "none";
}

std::string PublicEndpoint(const TPortMapping& m)
{
    return m.public_address + ":" + std::to_string(m.public_port);
}

std::string PortMappingJson(const TPortMapping& m)
{
    std::string json = "{\"router\": " + JsonQuoted(RouterName(m.router)) + ", \"public\": ";
    if (m.Opened())
        return json + JsonQuoted(PublicEndpoint(m)) + "}";
    return json + "null, \"why\": " + JsonQuoted(m.why) + "}";
}
