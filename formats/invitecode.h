#pragma once
// An invite code: what a host's players tell their friends so that they can
// join without an address. Eight characters from an alphabet without the
// ones read or heard as another (no 0 and O, 1, I and L, 5 and S, 2 and Z,
// 8 and B, 6 and G, U and V), shown in two halves, "K7QF-MXRD". A code is
// drawn from random bits its caller owns: the rendezvous service draws them
// from its own keyed stream, never from a game's.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr std::string_view INVITE_ALPHABET = "ACDEFHJKMNPQRTWXY3479";
inline constexpr std::size_t INVITE_CODE_LENGTH = 8;

class TInviteCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TInviteCode {
public:
    // A code from 64 random bits: each character the next digit of them in
    // base 21, so that no code is likelier than another by more than one
    // in 10^8.
    static TInviteCode Draw(std::uint64_t random_bits);
    // A code as a player types it: any case, spaces anywhere, the dash
    // between the halves or none. Throws TInviteCodeError naming what is
    // wrong with anything else.
    static TInviteCode Parse(std::string_view typed);
    // Eight characters of the alphabet and nothing else, as the wire
    // carries them; throws TInviteCodeError otherwise.
    static TInviteCode FromWire(std::string_view eight);

    // "K7QF-MXRD".
    std::string Shown() const;
    // "K7QFMXRD".
    const std::string& Wire() const { return chars; }

    auto operator<=>(const TInviteCode&) const = default;

private:
    explicit TInviteCode(std::string chars) : chars(std::move(chars)) {}
    std::string chars;
};
