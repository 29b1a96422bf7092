#pragma once
// Puts the program's globals into a known state around every test: a game
// session with the random source at a fixed seed (the clock at 42, no
// world), cleared again afterwards.

#include "core/particleworld.h"
#include "game/game.h"
#include "game/world.h"

#include <gtest/gtest.h>

#include <optional>

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { session.emplace(12345); }
    void TearDown() override { session.reset(); }

    std::optional<TGame> session;
};
