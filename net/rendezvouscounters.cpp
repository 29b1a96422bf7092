/*
 * Writes the counters as one flat JSON object in a fixed order, where field("limited", 3) gives
 * "limited": 3. Nothing is escaped, since the names are plain literals and the values unsigned
 * numbers.
 */
#include "net/rendezvouscounters.h"

std::string TRendezvousCounters::Json() const
{
    const auto field = [](const char* name, std::uint64_t value) {
        return std::string("\"") + name + "\": " + std::to_string(value);
    };
    return "{" + field("malformed", malformed) + ", " + field("limited", limited) + ", " +
           field("bad_tokens", bad_tokens) + ", " + field("refused", refused) + ", " +
           field("hosts_listed", hosts_listed) + ", " + field("introductions", introductions) + ", " +
           field("relays_opened", relays_opened) + ", " + field("relayed_bytes", relayed_bytes) + ", " +
           field("relay_dropped_bytes", relay_dropped_bytes) + ", " + field("relay_strangers", relay_strangers) +
           "}";
}
