#include "engine/mytime.h"

#include <gtest/gtest.h>

class MyTimeTest : public ::testing::Test {
protected:
    void SetUp() override { GAME_TIME = 1000; }
};

TEST_F(MyTimeTest, MeasuresGameTimeSinceTheMark)
{
    TMyTime t;
    GAME_TIME = 1250;
    EXPECT_EQ(t.DiffTimeMs(), 250);
    EXPECT_DOUBLE_EQ(t.DiffTime(), 0.25);
    EXPECT_DOUBLE_EQ(t.UpdateTime(), 0.25);
    EXPECT_EQ(t.UpdateTime(), 0.0);
}

TEST_F(MyTimeTest, AddTimeMsMovesTheMarkForward)
{
    TMyTime t;
    GAME_TIME = 1025;
    t.AddTimeMs(10);
    EXPECT_EQ(t.DiffTimeMs(), 15);
}

TEST_F(MyTimeTest, ResetTimeRestartsAndStandsStillWithTheClock)
{
    TMyTime t;
    GAME_TIME = 1300;
    t.ResetTime();
    EXPECT_EQ(t.DiffTimeMs(), 0);
    EXPECT_EQ(t.LastChanged(), 1300);
}
