/*
 * Makes invite codes from random bits, typed text or wire text. The constructor is private, so
 * these three ways in keep the one invariant: eight upper-case characters of the alphabet, without
 * the dash. Shown puts the dash back for display.
 */
#include "formats/invitecode.h"

#include <cctype>

namespace {

bool InAlphabet(char c)
{
    return INVITE_ALPHABET.find(c) != std::string_view::npos;
}

// Control bytes are given by number, so that the error message stays readable.
std::string Quoted(char c)
{
    if (std::isprint(static_cast<unsigned char>(c)))
        return std::string("'") + c + "'";
    return "the byte " + std::to_string(static_cast<unsigned char>(c));
}

} // namespace

TInviteCode TInviteCode::Draw(std::uint64_t random_bits)
{
    std::string chars;
    for (std::size_t i = 0; i < INVITE_CODE_LENGTH; ++i) {
        // The lowest digit comes first: 22 is 1 + 1 * 21 and gives "CCAAAAAA", while 0 gives
        // "AAAAAAAA".
        chars.push_back(INVITE_ALPHABET[random_bits % INVITE_ALPHABET.size()]);
        random_bits /= INVITE_ALPHABET.size();
    }
    return TInviteCode(std::move(chars));
}

TInviteCode TInviteCode::Parse(std::string_view typed)
{
    std::string chars;
    bool dash = false;
    for (const char c : typed) {
        if (c == ' ' || c == '\t')
            continue;
        if (c == '-') {
            // Spaces are not counted, so "K7 QF-MXRD" passes, but "K7Q-FMXRD" fails with three
            // characters before its dash.
            if (dash || chars.size() != INVITE_CODE_LENGTH / 2)
                throw TInviteCodeError("an invite code has one dash, between its halves of four: \"" +
                                       std::string(typed) + "\"");
            dash = true;
            continue;
        }
        // The cast matters: toupper is undefined for a negative char, which a byte above 0x7F can
        // be.
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!InAlphabet(upper))
            throw TInviteCodeError("an invite code has no " + Quoted(c) + "; its characters are " +
                                   std::string(INVITE_ALPHABET));
        chars.push_back(upper);
    }
    if (chars.size() != INVITE_CODE_LENGTH)
        throw TInviteCodeError("an invite code has " + std::to_string(INVITE_CODE_LENGTH) + " characters, not " +
                               std::to_string(chars.size()) + ": \"" + std::string(typed) + "\"");
    return TInviteCode(std::move(chars));
}

// Unlike Parse it does not fold case or skip anything: "k7qfmxrd" is refused.
TInviteCode TInviteCode::FromWire(std::string_view eight)
{
    if (eight.size() != INVITE_CODE_LENGTH)
        throw TInviteCodeError("an invite code of " + std::to_string(eight.size()) + " characters");
    for (const char c : eight)
        if (!InAlphabet(c))
            throw TInviteCodeError("an invite code with " + Quoted(c));
    return TInviteCode(std::string(eight));
}

std::string TInviteCode::Shown() const
{
    return chars.substr(0, INVITE_CODE_LENGTH / 2) + "-" + chars.substr(INVITE_CODE_LENGTH / 2);
}
