/*
 * Turns a list of 64-bit words into one 64-bit hash by mixing them, in order, into a state of four
 * words started from the key. The state lives only for the call, so one key and one list give one
 * result.
 */
#include "net/keyedhash.h"

#include <bit>

namespace {

struct TSipState {
    std::uint64_t v0, v1, v2, v3;

    void Round()
    {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
    void Word(std::uint64_t m)
    {
        v3 ^= m;
        Round();
        Round();
        v0 ^= m;
    }
};

} // namespace

// The length goes in too: {1} ends with the word 8 << 56, {1, 0} with 16 << 56.
std::uint64_t TKeyedHash::operator()(std::initializer_list<std::uint64_t> words) const
{
    TSipState s{key[0] ^ 0x736f6d6570736575ULL, key[1] ^ 0x646f72616e646f6dULL, key[0] ^ 0x6c7967656e657261ULL,
                key[1] ^ 0x7465646279746573ULL};
    for (const std::uint64_t w : words)
        s.Word(w);
    // The last word: the length in bytes in its top byte, no bytes left over.
    s.Word(static_cast<std::uint64_t>(words.size() * 8) << 56);
    s.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i)
        s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}
