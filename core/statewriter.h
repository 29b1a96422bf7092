#pragma once
// The bytes of a saved game (game/snapshot): every value little-endian at a
// fixed width, doubles as their bit patterns, so that the bytes mean the same
// in any process of this build. Each part of the game writes its own fields
// through a TStateWriter and reads them back, in the same order, through a
// TStateReader; a part of several possible classes writes its TStateKind
// first.
//
// Links are written as places: a particle as its place in the particle
// system's list, a group as its place among the system's groups. Particles
// may link to particles further down the list, so the reader keeps each
// link and ties it once every particle is back (ResolveLinks).

#include "core/statekind.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class TGroup;
class TParticle;
class TParticleLink;
class TVector2;

// Bytes that do not hold a saved game of this build.
class TSnapshotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TStateWriter {
public:
    // Appends to out, which holds what was written once Finish has run.
    // place_of_slot gives each particle's place by its kinematic slot (-1
    // for a slot of no particle of the world), groups the system's groups
    // in order.
    TStateWriter(std::vector<std::uint8_t>& out, std::span<const std::int32_t> place_of_slot,
                 std::span<TGroup* const> groups)
        : out(out), at(out.size()), place_of_slot(place_of_slot), groups(groups)
    {
    }
    // Cuts out to what was written.
    void Finish() { out.resize(at); }

    void U8(std::uint8_t v) { Put(v, 1); }
    void Bool(bool v) { Put(v ? 1 : 0, 1); }
    void I32(std::int32_t v) { Put(static_cast<std::uint32_t>(v), 4); }
    void U32(std::uint32_t v) { Put(v, 4); }
    void U64(std::uint64_t v) { Put(v, 8); }
    void F64(double v);
    void Vector2(const TVector2& v);
    void Text(const std::string& s);
    void Kind(TStateKind k) { U8(static_cast<std::uint8_t>(k)); }
    // The kind of a plain base class; exact tells whether the object is
    // one, and a derived class that did not say how it is saved throws
    // std::logic_error (a part that the bytes could not bring back).
    void Plain(bool exact, TStateKind k, const char* what);
    // A particle of the world (-1 for absent); std::logic_error for one
    // outside the world.
    void Link(const TParticle* p);
    // A group of the world; std::logic_error for any other.
    void Group(const TGroup* g);

private:
    // The buffer is used up to its room before it grows, and cut at the
    // end: a value costs a few stores, and a warm buffer never allocates.
    void Put(std::uint64_t v, std::size_t width)
    {
        if (out.size() - at < width)
            Grow(width);
        for (std::size_t i = 0; i < width; ++i)
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        at += width;
    }
    void Grow(std::size_t width);

    std::vector<std::uint8_t>& out;
    std::size_t at;  // the end of what was written
    std::span<const std::int32_t> place_of_slot;
    std::span<TGroup* const> groups;
};

// Every read checks that the bytes hold it and throws TSnapshotError
// otherwise, naming what it was reading.
class TStateReader {
public:
    explicit TStateReader(std::span<const std::uint8_t> in) : in(in) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Get(1)); }
    bool Bool();
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Get(4))); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Get(4)); }
    std::uint64_t U64() { return Get(8); }
    double F64();
    TVector2 Vector2();
    std::string Text();
    TStateKind Kind() { return static_cast<TStateKind>(U8()); }
    // A count of items that take at least min_bytes each: no larger than
    // the bytes left could hold, so a damaged count never reserves room for
    // more than the bytes describe.
    std::uint32_t Count(std::size_t min_bytes);
    // A count or number from low to high.
    std::int32_t I32In(std::int32_t low, std::int32_t high, const char* what);

    // Where links lead: the groups, before any part that names one, and
    // each particle as it is placed.
    void SetGroups(std::span<TGroup* const> all) { groups = all; }
    void Placed(TParticle* p) { particles.push_back(p); }
    TGroup* Group();
    // Reads a particle's place for link, tied by ResolveLinks.
    void Link(TParticleLink& link);
    // Ties every link read; TSnapshotError for a place that holds no
    // particle.
    void ResolveLinks();

    std::size_t Left() const { return in.size() - at; }
    [[noreturn]] static void Fail(const std::string& what);

private:
    std::uint64_t Get(std::size_t width)
    {
        if (Left() < width)
            Fail("the bytes end too soon");
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i)
            v |= static_cast<std::uint64_t>(in[at + i]) << (8 * i);
        at += width;
        return v;
    }

    std::span<const std::uint8_t> in;
    std::size_t at = 0;
    std::span<TGroup* const> groups;
    std::vector<TParticle*> particles;
    std::vector<std::pair<TParticleLink*, std::int32_t>> links;
};
