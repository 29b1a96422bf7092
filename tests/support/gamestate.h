#pragma once
// A game of the test's own around every test: its random source at a fixed
// seed, the clock at 42, no world; gone again afterwards.

#include "core/particleworld.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "game/world.h"

#include <gtest/gtest.h>

#include <optional>

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { session.emplace(12345); }
    void TearDown() override { session.reset(); }

    // The fixture's game, its state and its context.
    TGameState& Game() { return session->State(); }
    TWorldContext& Context() { return session->State().context; }

    std::optional<TGame> session;
};
