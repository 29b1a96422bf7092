// The saved bytes: fixed widths, little-endian, doubles by their bits, and a
// reader that refuses what the bytes do not hold.

#include "core/particlelink.h"
#include "core/statewriter.h"
#include "core/vector2.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <vector>

namespace {

// Runs the given writes with no groups or particles known to the writer, and calls Finish before
// the bytes are returned.
std::vector<std::uint8_t> Written(const std::function<void(TStateWriter&)>& write)
{
    std::vector<std::uint8_t> bytes;
    TStateWriter w(bytes, {}, {});
    write(w);
    w.Finish();
    return bytes;
}

} // namespace

TEST(StateWriter, ValuesComeBackBitForBit)
{
    // A NaN with extra mantissa bits set: these must survive as well, and since a NaN equals
    // nothing, the check below compares bits.
    const double quiet_nan = std::bit_cast<double>(0x7ff800000000abcdULL);
    const std::vector<std::uint8_t> bytes = Written([&](TStateWriter& w) {
        w.I32(0x01020304);
        w.U8(200);
        w.Bool(true);
        w.I32(-5);
        w.U64(0xfedcba9876543210ULL);
        w.F64(-0.0);
        w.F64(quiet_nan);
        w.Vector2(TVector2(1.5, -2.25));
        w.Text("Ruby");
        w.Kind(TStateKind::GRAVITY);
    });
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<std::uint8_t>{4, 3, 2, 1}));
    // Values must be read in the order and with the types they were written. The two single bytes
    // put the -5 at offset 6, so reading may not depend on alignment.
    TStateReader r(bytes);
    EXPECT_EQ(r.I32(), 0x01020304);
    EXPECT_EQ(r.U8(), 200);
    EXPECT_TRUE(r.Bool());
    EXPECT_EQ(r.I32(), -5);
    EXPECT_EQ(r.U64(), 0xfedcba9876543210ULL);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.F64()), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.F64()), std::bit_cast<std::uint64_t>(quiet_nan));
    EXPECT_TRUE(r.Vector2().Same(TVector2(1.5, -2.25)));
    EXPECT_EQ(r.Text(), "Ruby");
    EXPECT_EQ(r.Kind(), TStateKind::GRAVITY);
    // Nothing may be left over: each read consumed exactly what its write produced.
    EXPECT_EQ(r.Left(), 0u);
}

TEST(StateWriter, ReadsBeyondWhatTheBytesHoldAreRefused)
{
    // Each case writes bytes that are wrong for the read that follows. The text claims 5 bytes
    // where 4 follow; the count claims 3 items of at least 4 bytes, so 12, where 8 follow. Group 0
    // and particle 0 do not exist because the reader was given none.
    const struct {
        const char* what;
        std::function<void(TStateWriter&)> write;
        std::function<void(TStateReader&)> read;
    } cases[] = {
        {"a number cut short", [](TStateWriter& w) { w.U8(1); }, [](TStateReader& r) { r.I32(); }},
        {"a truth value of 2", [](TStateWriter& w) { w.U8(2); }, [](TStateReader& r) { r.Bool(); }},
        {"a text longer than the bytes", [](TStateWriter& w) { w.U32(5); w.U32(0); },
         [](TStateReader& r) { r.Text(); }},
        {"a count of more than the bytes hold", [](TStateWriter& w) { w.U32(3); w.U64(0); },
         [](TStateReader& r) { r.Count(4); }},
        {"a number out of its range", [](TStateWriter& w) { w.I32(5); },
         [](TStateReader& r) { r.I32In(0, 4, "a player"); }},
        {"a group that does not exist", [](TStateWriter& w) { w.I32(0); }, [](TStateReader& r) { r.Group(); }},
        {"a link to a particle that does not exist", [](TStateWriter& w) { w.I32(0); },
         [](TStateReader& r) {
             // A link may name a particle that is read later, so it is looked up in ResolveLinks;
             // the case accepts a refusal from either call.
             TParticleLink link;
             r.Link(link);
             r.ResolveLinks();
         }},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes = Written(c.write);
        TStateReader r(bytes);
        // The bytes are kept in a variable so that they outlive the reader that works on them.
        EXPECT_THROW(c.read(r), TSnapshotError) << c.what;
    }
}
