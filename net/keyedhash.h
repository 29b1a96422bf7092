#pragma once
// SipHash-2-4: a 64-bit hash under a 128-bit key, which no one without the
// key can forge or foretell. The rendezvous service makes its tokens, its
// tickets, its sessions and its invite codes with it, under a key drawn
// from the system's random source when it starts.

#include <array>
#include <cstdint>
#include <initializer_list>

class TKeyedHash {
public:
    explicit TKeyedHash(std::array<std::uint64_t, 2> key) : key(key) {}
    // The hash of a few whole numbers, each as its eight bytes, low first.
    std::uint64_t operator()(std::initializer_list<std::uint64_t> words) const;

private:
    std::array<std::uint64_t, 2> key;
};
