#pragma once
// What an ending bullet leaves behind: a record of the world event to run at
// its end point, and the stack on which such records wait for the next tick.
//
// A bullet owns its event while it flies; when it ends the event passes to
// the stack, and from the stack to whoever pops it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBulletInfo {
public:
    std::int32_t kind;   // the event: 1 explosion, 2 gravity well, 3 obstacle
    std::int32_t x = 0;  // end point, written when the bullet ends
    std::int32_t y = 0;
    std::int32_t power;

    TBulletInfo(std::int32_t event_kind, std::int32_t event_power) : kind(event_kind), power(event_power) {}
    virtual ~TBulletInfo() = default;
};

// Last in, first out: the events of one tick are carried out newest first.
class TBulletInfoStack {
public:
    static constexpr std::int32_t CAPACITY = 1023;

    // Takes ownership. A full stack drops the event (freeing it) and keeps
    // the ones it holds; an absent event is ignored.
    void Push(std::unique_ptr<TBulletInfo> b);
    // The newest event, now the caller's; absent when the stack is empty.
    std::unique_ptr<TBulletInfo> Pop();
    // Frees every event waiting.
    void Clear();
    bool Empty() const { return size == 0; }
    std::int32_t Size() const { return size; }
    // The event i places from the bottom (the oldest is 0).
    const TBulletInfo& At(std::int32_t i) const { return *s[i]; }
    // Copies of the events waiting, oldest first (as a setup keeps them).
    std::vector<TBulletInfo> Copies() const
    {
        std::vector<TBulletInfo> out;
        for (std::int32_t i = 0; i < size; ++i)
            out.push_back(*s[i]);
        return out;
    }

private:
    std::array<std::unique_ptr<TBulletInfo>, CAPACITY> s;
    std::int32_t size = 0;
};
