/*
 * Converts values to bytes and back, the reader taking fields in the order the writer put them.
 * While writing, out may be longer than its content, and at marks the real end until Finish. Group
 * numbers are looked up at once, so SetGroups must precede them, whereas particle links wait for
 * ResolveLinks. Unsavable parts throw std::logic_error; unreadable bytes end in Fail.
 */
#include "core/statewriter.h"

#include "core/particle.h"
#include "core/particlelink.h"
#include "core/vector2.h"

#include <algorithm>
#include <bit>

void TStateWriter::F64(double v)
{
    U64(std::bit_cast<std::uint64_t>(v));
}

void TStateWriter::Vector2(const TVector2& v)
{
    F64(v.x);
    F64(v.y);
}

void TStateWriter::Text(const std::string& s)
{
    U32(static_cast<std::uint32_t>(s.size()));
    // Checked after the length is written, since that write moves at and may itself grow out.
    if (out.size() - at < s.size())
        Grow(s.size());
    std::copy(s.begin(), s.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    at += s.size();
}

void TStateWriter::Grow(std::size_t width)
{
    // Taking the whole capacity uses memory already owned, and doubling keeps growth rare: an
    // empty buffer without capacity goes to 256 bytes, then at least 512.
    out.resize(std::max({out.capacity(), 2 * out.size(), at + width, std::size_t{256}}));
}

void TStateWriter::Plain(bool exact, TStateKind k, const char* what)
{
    if (!exact)
        throw std::logic_error(std::string("a ") + what + " of a class that cannot be saved");
    Kind(k);
}

void TStateWriter::Link(const TParticle* p)
{
    if (!p) {
        I32(-1);
        return;
    }
    // A negative slot becomes a huge index here and fails the range check below.
    const auto slot = static_cast<std::size_t>(p->Slot());
    if (slot >= place_of_slot.size() || place_of_slot[slot] < 0)
        throw std::logic_error("a link to a particle outside the world cannot be saved");
    I32(place_of_slot[slot]);
}

void TStateWriter::Group(const TGroup* g)
{
    // The position found is the number saved, so the reader's groups must be in the same order.
    // Unlike Link, there is no value for an absent group.
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == g) {
            I32(static_cast<std::int32_t>(i));
            return;
        }
    throw std::logic_error("a link to a group outside the world cannot be saved");
}

bool TStateReader::Bool()
{
    const std::uint8_t v = U8();
    if (v > 1)
        Fail("a truth value is " + std::to_string(v));
    return v == 1;
}

double TStateReader::F64()
{
    return std::bit_cast<double>(U64());
}

TVector2 TStateReader::Vector2()
{
    // Read x first in its own statement, because C++ does not fix the order in which call
    // arguments are evaluated.
    const double x = F64();
    return TVector2(x, F64());
}

std::string TStateReader::Text()
{
    const std::uint32_t n = Count(1);
    std::string s(reinterpret_cast<const char*>(in.data() + at), n);
    at += n;
    return s;
}

std::uint32_t TStateReader::Count(std::size_t min_bytes)
{
    const std::uint32_t n = U32();
    // Dividing avoids an overflowing product: with 20 bytes left and 8 per item, 2 passes and 3
    // fails. A min_bytes of 0 counts as 1.
    if (n > Left() / (min_bytes ? min_bytes : 1))
        Fail("a count of " + std::to_string(n) + " is more than the bytes hold");
    return n;
}

std::int32_t TStateReader::I32In(std::int32_t low, std::int32_t high, const char* what)
{
    const std::int32_t v = I32();
    if (v < low || v > high)
        Fail(std::string(what) + " is " + std::to_string(v) + ", not " + std::to_string(low) + " to " +
             std::to_string(high));
    return v;
}

TGroup* TStateReader::Group()
{
    const std::int32_t i = I32();
    if (i < 0 || static_cast<std::size_t>(i) >= groups.size())
        Fail("group " + std::to_string(i) + " does not exist");
    return groups[static_cast<std::size_t>(i)];
}

void TStateReader::Link(TParticleLink& link)
{
    const std::int32_t place = I32();
    if (place < -1)
        Fail("a link leads to particle " + std::to_string(place));
    // A place of -1 leaves link untouched. Otherwise its address is kept, so link must not move
    // before ResolveLinks.
    if (place >= 0)
        links.emplace_back(&link, place);
}

void TStateReader::ResolveLinks()
{
    for (const auto& [link, place] : links) {
        // The upper bound can only be checked now, when the particles have been placed.
        if (static_cast<std::size_t>(place) >= particles.size())
            Fail("a link leads to particle " + std::to_string(place) + " of " + std::to_string(particles.size()));
        *link = particles[static_cast<std::size_t>(place)];
    }
    links.clear();
}

void TStateReader::Fail(const std::string& what)
{
    throw TSnapshotError("the snapshot cannot be read: " + what);
}
