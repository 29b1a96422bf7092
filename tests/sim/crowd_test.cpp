// The crowd's debris comes from the script's random source in one order on
// every compiler: x, y, size, then the velocity's x and y.

#include "core/particleworld.h"
#include "game/game.h"
#include "game/world.h"
#include "formats/options.h"
#include "playing/localgame.h"
#include "app/sim/crowd.h"
#include "app/sim/scratchfolder.h"
#include "app/sim/worldprobe.h"

#include <gtest/gtest.h>

TEST(Crowd, DrawsEachNumberInTurn)
{
    const TScratchFolder folder(ShippedDataDir());
    TGame game(1);
    TPlayerOptions options;
    LoadOptions(options);
    StartLocalGame(game, 1, options);
    TScriptRandom random(99);
    // Copied before TopUpCrowd draws from random, so that both yield the same numbers from here
    // on.
    TScriptRandom expected = random;
    // A target one above the present count adds a single particle, so the numbers drawn belong to
    // it alone.
    TopUpCrowd(game.State(), ParticleCount(game.State()) + 1, random);

    const TParticle* added = nullptr;
    const DL_PARTICLE& flying = game.State().shots->GetParticleDelList();
    // Walks to the end of the list and keeps the last element, where the new particle is expected.
    for (auto* p = flying.First(); p; DL_PARTICLE::Next(p))
        added = DL_PARTICLE::GetElement(p);
    ASSERT_NE(added, nullptr);
    // One statement for each draw fixes the order; as arguments of one call, the compiler could
    // draw them in any order.
    const double x = expected.Below(ARENA_WIDTH);
    const double y = expected.Below(ARENA_HEIGHT);
    const std::int32_t r = expected.Between(2, 3);
    const double vx = expected.Between(-120, 120);
    const double vy = expected.Between(-120, 120);
    EXPECT_EQ(added->pos.x, x);
    EXPECT_EQ(added->pos.y, y);
    EXPECT_EQ(static_cast<const TPatternCircle&>(*added->pattern).r, r);
    EXPECT_EQ(added->vel.x, vx);
    EXPECT_EQ(added->vel.y, vy);
}
