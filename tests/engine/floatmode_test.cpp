/*
 * Checks that ClearFlushToZero turns off both processor modes that replace subnormal numbers with
 * zero, and reports whether either was on. On x86 the tests set the bits in the control register,
 * call it and read the register back; on other processors it must report false.
 */
#include "core/floatmode.h"

#include <gtest/gtest.h>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>

namespace {

constexpr unsigned kFlushToZero = 0x8000;
constexpr unsigned kDenormalsAreZero = 0x0040;

// Restores the thread's mode after a test that changes it.
class FloatMode : public ::testing::Test {
protected:
    void TearDown() override { _mm_setcsr(saved); }
    // Read when the fixture is built, before the test body runs, so TearDown restores the mode the
    // thread had beforehand even after a failed assertion.
    const unsigned saved = _mm_getcsr();
};

} // namespace

TEST_F(FloatMode, ClearsFlushToZeroAndDenormalsAreZeroAndNothingElse)
{
    struct Case {
        unsigned set;
        bool was_set;
    } cases[] = {
        {0, false},
        {kFlushToZero, true},
        {kDenormalsAreZero, true},
        {kFlushToZero | kDenormalsAreZero, true},
    };
    constexpr unsigned kRoundDown = 0x2000;  // a bit that must stay as it is
    for (const auto& c : cases) {
        _mm_setcsr(saved | kRoundDown | c.set);
        EXPECT_EQ(ClearFlushToZero(), c.was_set) << c.set;
        EXPECT_EQ(_mm_getcsr() & (kFlushToZero | kDenormalsAreZero), 0u) << c.set;
        EXPECT_NE(_mm_getcsr() & kRoundDown, 0u) << c.set;
    }
}

TEST_F(FloatMode, SubnormalsSurviveOnceCleared)
{
    // Volatile keeps the products from being computed at compile time, where the processor's mode
    // would have no effect.
    volatile double smallest_normal = 0x1p-1022;
    volatile double subnormal = 0x1p-1060;
    _mm_setcsr(saved | kFlushToZero | kDenormalsAreZero);
    EXPECT_EQ(smallest_normal * 0.5, 0.0);  // flushed
    EXPECT_EQ(subnormal * 2.0, 0.0);        // read as zero
    ClearFlushToZero();
    EXPECT_EQ(smallest_normal * 0.5, 0x1p-1023);
    EXPECT_EQ(subnormal * 2.0, 0x1p-1059);
}

#else

TEST(FloatMode, NothingToClearElsewhere)
{
    EXPECT_FALSE(ClearFlushToZero());
}

#endif
