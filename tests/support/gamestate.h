#pragma once
// Puts the program's globals into a known state around every test: the game
// clock at 42, the random source at a fixed seed, no world.

#include "engine/random.h"
#include "engine/zozoviriroduva.h"
#include "shell/mytime.h"

#include <gtest/gtest.h>

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GAME_TIME = 42;
        RandSeed(12345);
        PS.reset();
    }
    void TearDown() override { PS.reset(); }
};
