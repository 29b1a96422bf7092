/*
 * Maps a path to the word the JSON report prints; DIRECT and values without a case give "direct".
 */
#include "net/netpath.h"

std::string_view NetPathName(TNetPath path)
{
    switch (path) {
    case TNetPath::DIRECT:
        break;
    case TNetPath::ROUTER:
        return "router";
    case TNetPath::PUNCHED:
        return "punched";
    case TNetPath::RELAYED:
        return "relayed";
    }
    return "direct";
}
