/*
 * Checks a mark on the game clock, in milliseconds: SinceMs leaves the mark alone, while LapMs
 * moves it to the time given.
 */
#include "core/clockmark.h"

#include <gtest/gtest.h>

TEST(ClockMarkTest, MeasuresGameTimeSinceTheMark)
{
    TClockMark t(1000);
    EXPECT_EQ(t.SinceMs(1250), 250);
    EXPECT_EQ(t.LapMs(1250), 250);
    EXPECT_EQ(t.LapMs(1250), 0);
    EXPECT_EQ(t.Mark(), 1250);
}

TEST(ClockMarkTest, AdvanceMovesTheMarkForward)
{
    TClockMark t(1000);
    t.Advance(10);
    // Advance put the mark at 1010, and 1025 less 1010 is 15.
    EXPECT_EQ(t.SinceMs(1025), 15);
}

TEST(ClockMarkTest, ResetRestartsAndStandsStillWithTheClock)
{
    TClockMark t(1000);
    t.Reset(1300);
    EXPECT_EQ(t.SinceMs(1300), 0);
    EXPECT_EQ(t.Mark(), 1300);
}
