// The state hash sees every part of the game's state that a later tick
// reads, and only the state: undoing a change gives the old hash back.

#include "game/statehash.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Sets a part of the state and returns what sets it back.
template <class T>
std::function<void()> Set(T& part, T value)
{
    // The old value is copied into the returned function but the part is held by reference, so the
    // part must still exist when the undo runs.
    const T old = part;
    part = value;
    return [&part, old] { part = old; };
}

// The last particle of the world, an obstacle.
TParticle* Last()
{
    // Stays null if the list is empty. The callers dereference the result at once, so they need a
    // started game.
    TParticle* last = nullptr;
    const DL_PARTICLE& all = OpenGame().world->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p))
        last = DL_PARTICLE::GetElement(p);
    return last;
}

} // namespace

TEST_F(WorldTest, StateHashSeesEveryPartOfTheState)
{
    StartGame();
    // A zero speed gives the sign case its starting point: 0.0 and -0.0 compare equal and differ
    // only in the sign bit, so the hash has to tell them apart by more than their value.
    Last()->vel.x = 0.0;
    // Holds the pattern while it is taken off the particle. Both lambdas of the shape case refer
    // to it, so it has to outlive them, and the changed hash is computed with no pattern on the
    // particle.
    std::unique_ptr<TPattern> shape;
    const struct {
        const char* what;
        std::function<std::function<void()>()> change;
    } cases[] = {
        {"a particle's kind", [] { return Set(Last()->col_index, Last()->col_index + 1); }},
        {"a particle's shape",
         [&shape] {
             shape = std::move(Last()->pattern);
             return std::function<void()>([&shape] { Last()->pattern = std::move(shape); });
         }},
        {"a particle's x", [] { return Set(Last()->pos.x, Last()->pos.x + 1); }},
        {"a particle's y", [] { return Set(Last()->pos.y, Last()->pos.y + 1); }},
        {"a particle's speed along x", [] { return Set(Last()->vel.x, 1.0); }},
        {"the sign of a zero speed", [] { return Set(Last()->vel.x, -0.0); }},
        {"a particle's speed along y", [] { return Set(Last()->vel.y, Last()->vel.y + 1); }},
        {"a particle's health", [] { return Set(Last()->health, Last()->health + 1); }},
        {"a player's heading", [] { return Set(OpenGame().Player(3)->rot, OpenGame().Player(3)->rot + 0.5); }},
        {"a player's reload", [] { return Set(OpenGame().Player(3)->reload, OpenGame().Player(3)->reload + 0.5); }},
        {"a player's weapon", [] { return Set(OpenGame().Player(3)->weapon_id, OpenGame().Player(3)->weapon_id + 1); }},
        {"the game time", [] { return Set(GameContext().clock, GameContext().clock + 10); }},
    };
    // All the cases share one game, each undone before the next begins. The second expectation
    // shows that the undo was complete, and also that hashing and the change left nothing else
    // altered.
    for (const auto& c : cases) {
        const std::uint64_t before = StateHash(OpenGame());
        const std::function<void()> undo = c.change();
        const std::uint64_t changed = StateHash(OpenGame());
        undo();
        EXPECT_NE(changed, before) << c.what;
        EXPECT_EQ(StateHash(OpenGame()), before) << c.what;
    }
}

TEST_F(WorldTest, StateHashSeesTheRandomSource)
{
    StartGame();
    const std::uint64_t before = StateHash(OpenGame());
    // The number drawn is thrown away; only the step the generator takes can alter the hash.
    GameContext().random.Random(10);
    EXPECT_NE(StateHash(OpenGame()), before);
}

TEST_F(WorldTest, StateHashWithoutAWorld)
{
    // Without a world the clock and the random source still count.
    ASSERT_EQ(OpenGame().world, nullptr);
    // Hashing twice in a row must give the same value, or the difference expected after the clock
    // moves would prove nothing.
    const std::uint64_t before = StateHash(OpenGame());
    EXPECT_EQ(StateHash(OpenGame()), before);
    GameContext().clock += 10;
    EXPECT_NE(StateHash(OpenGame()), before);
}

TEST(StateHash, FoldingDependsOnTheOrder)
{
    EXPECT_NE(FoldHash(FoldHash(0, 1), 2), FoldHash(FoldHash(0, 2), 1));
    EXPECT_EQ(FoldHash(FoldHash(0, 1), 2), FoldHash(FoldHash(0, 1), 2));
    // The leading zero of the value is kept, so the text has all sixteen digits.
    EXPECT_EQ(HashText(0x0123456789abcdefULL), "0x0123456789abcdef");
}
