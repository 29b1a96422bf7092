/*
 * Checks the stack that carries bullet events. The stack owns each event from Push until Pop hands
 * it back, newest first. Plain events are enough to test order and emptiness; the capacity test
 * uses a counting subclass whose destructor adds to an int, so that int has to outlive the stack.
 */
#include "game/bulletinfo.h"

#include "support/probes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CountedBulletInfo : public TBulletInfo, DestroyCounter {
public:
    CountedBulletInfo(std::int32_t power, int* destroyed) : TBulletInfo(1, power), DestroyCounter(destroyed) {}
};

std::unique_ptr<TBulletInfo> Event(std::int32_t power)
{
    return std::make_unique<TBulletInfo>(1, power);
}

} // namespace

TEST(BulletInfoTest, StartsWithoutAnEndPoint)
{
    const TBulletInfo b(3, 40);
    EXPECT_EQ(b.kind, 3);
    EXPECT_EQ(b.power, 40);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
}

TEST(BulletInfoStackTest, PopHandsBackTheSameEvent)
{
    TBulletInfoStack stack;
    EXPECT_TRUE(stack.Empty());
    auto event = Event(7);
    TBulletInfo* pushed = event.get();
    stack.Push(std::move(event));
    EXPECT_FALSE(stack.Empty());
    EXPECT_EQ(stack.Size(), 1);
    EXPECT_EQ(stack.Pop().get(), pushed);
    EXPECT_TRUE(stack.Empty());
}

TEST(BulletInfoStackTest, LastInFirstOut)
{
    TBulletInfoStack stack;
    for (std::int32_t power : {1, 2, 3})
        stack.Push(Event(power));
    for (std::int32_t power : {3, 2, 1})
        EXPECT_EQ(stack.Pop()->power, power);
    EXPECT_TRUE(stack.Empty());
}

TEST(BulletInfoStackTest, PopOnAnEmptyStackGivesNothing)
{
    TBulletInfoStack stack;
    // A null event is dropped, not stored, so Size stays 0 and the Pop below has nothing to give.
    stack.Push(nullptr);
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.Size(), 0);
}

TEST(BulletInfoStackTest, AFullStackReleasesFurtherEventsAndKeepsItsOwn)
{
    int destroyed = 0;
    {
        // The inner scope ends the stack before the last check, so its destructor has run when the
        // total is read.
        TBulletInfoStack stack;
        for (std::int32_t i = 1; i <= 1023; ++i)
            stack.Push(std::make_unique<CountedBulletInfo>(i, &destroyed));
        EXPECT_EQ(stack.Size(), 1023);
        // The stack is full at 1023 events, so this one dies inside Push and the top stays the
        // event of power 1023.
        stack.Push(std::make_unique<CountedBulletInfo>(1024, &destroyed));
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(stack.Size(), 1023);
        EXPECT_EQ(stack.Pop()->power, 1023);
        EXPECT_EQ(destroyed, 2);  // the popped one, freed by its new owner
    }
    // One refused, one popped and 1022 still held make 1024.
    EXPECT_EQ(destroyed, 1024);  // the stack frees what it still holds
}
