/*
 * Counts each address's datagrams in a window that opens at its first one, and starts a new window
 * once that has passed.
 */
#include "net/sourcelimiter.h"

bool TSourceLimiter::Allow(std::int64_t now_ms, std::uint32_t ip)
{
    auto it = windows.find(ip);
    if (it == windows.end()) {
        if (windows.size() >= max_sources && !windows.empty())
            windows.erase(windows.begin());
        it = windows.emplace(ip, TWindow{now_ms, 0}).first;
    } else if (now_ms - it->second.start >= window_ms) {
        it->second = TWindow{now_ms, 0};
    }
    // Refused datagrams count too, but do not lengthen the window.
    return ++it->second.count <= per_window;
}

void TSourceLimiter::Tick(std::int64_t now_ms)
{
    std::erase_if(windows, [&](const auto& entry) { return now_ms - entry.second.start >= window_ms; });
}
