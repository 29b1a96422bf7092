#pragma once
// How much each source address may ask of the rendezvous service: at most
// so many datagrams in each window of time. It keeps count of at most
// max_sources addresses at once (those whose window has passed are
// forgotten at each Tick), so that a flood from many addresses costs bounded
// memory. While more addresses send than that, a new one takes the place of
// another, which starts afresh when it comes back: the shares then loosen
// for the flood rather than shut a real host out. (Either way the service
// is no amplifier: it never answers an address it has not proved with more
// bytes than came from it.)

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class TSourceLimiter {
public:
    TSourceLimiter(std::uint32_t per_window, std::int64_t window_ms, std::size_t max_sources)
        : per_window(per_window), window_ms(window_ms), max_sources(max_sources)
    {
    }
    // Whether one more datagram from ip is let in now.
    bool Allow(std::int64_t now_ms, std::uint32_t ip);
    void Tick(std::int64_t now_ms);
    std::size_t Sources() const { return windows.size(); }

private:
    struct TWindow {
        std::int64_t start = 0;
        std::uint32_t count = 0;
    };
    std::uint32_t per_window;
    std::int64_t window_ms;
    std::size_t max_sources;
    std::unordered_map<std::uint32_t, TWindow> windows;
};
