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
    const T old = part;
    part = value;
    // The old value is copied but the part is held by reference, so the undo has to run while the
    // object that owns the part still exists.
    return [&part, old] { part = old; };
}

// The last particle of the world, an obstacle.
TParticle* Last(const TGameState& game)
{
    // Stays null when the world holds no particles. The callers use the result unchecked, so they
    // need a started game.
    TParticle* last = nullptr;
    const DL_PARTICLE& all = game.world->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p))
        last = DL_PARTICLE::GetElement(p);
    return last;
}

} // namespace

TEST_F(WorldTest, StateHashSeesEveryPartOfTheState)
{
    StartGame();
    // A known starting speed makes 1.0 a sure change and lets -0.0 differ from it in the sign
    // alone. The two zeros compare equal with ==, so the hash has to tell them apart by their
    // bits.
    Last(Game())->vel.x = 0.0;
    // Declared before the cases because they capture it by reference. It owns the shape while the
    // particle has none.
    std::unique_ptr<TPattern> shape;
    const struct {
        const char* what;
        std::function<std::function<void()>()> change;
    } cases[] = {
        {"a particle's kind", [this] { return Set(Last(Game())->col_index, Last(Game())->col_index + 1); }},
        {"a particle's shape",
         [this, &shape] {
             // Moving the pattern out leaves a null pointer, so the hash also has to cope with a
             // particle without a shape. The undo hands the same object back.
             shape = std::move(Last(Game())->pattern);
             return std::function<void()>([this, &shape] { Last(Game())->pattern = std::move(shape); });
         }},
        {"a particle's x", [this] { return Set(Last(Game())->pos.x, Last(Game())->pos.x + 1); }},
        {"a particle's y", [this] { return Set(Last(Game())->pos.y, Last(Game())->pos.y + 1); }},
        {"a particle's speed along x", [this] { return Set(Last(Game())->vel.x, 1.0); }},
        {"the sign of a zero speed", [this] { return Set(Last(Game())->vel.x, -0.0); }},
        {"a particle's speed along y", [this] { return Set(Last(Game())->vel.y, Last(Game())->vel.y + 1); }},
        {"a particle's health", [this] { return Set(Last(Game())->health, Last(Game())->health + 1); }},
        {"a player's heading", [this] { return Set(Game().Player(3)->rot, Game().Player(3)->rot + 0.5); }},
        {"a player's reload", [this] { return Set(Game().Player(3)->reload, Game().Player(3)->reload + 0.5); }},
        {"a player's weapon", [this] { return Set(Game().Player(3)->weapon_id, Game().Player(3)->weapon_id + 1); }},
        {"the game time", [this] { return Set(Context().clock, Context().clock + 10); }},
    };
    for (const auto& c : cases) {
        const std::uint64_t before = StateHash(Game());
        const std::function<void()> undo = c.change();
        const std::uint64_t changed = StateHash(Game());
        // The undo comes before the checks, and a failed EXPECT does not stop the loop, so the
        // next case still starts from the restored state.
        undo();
        EXPECT_NE(changed, before) << c.what;
        EXPECT_EQ(StateHash(Game()), before) << c.what;
    }
}

TEST_F(WorldTest, StateHashSeesTheRandomSource)
{
    StartGame();
    const std::uint64_t before = StateHash(Game());
    // The number drawn is thrown away: the draw itself has to show in the hash.
    Context().random.Random(10);
    EXPECT_NE(StateHash(Game()), before);
}

TEST_F(WorldTest, StateHashWithoutAWorld)
{
    // Without a world the clock and the random source still count.
    ASSERT_EQ(Game().world, nullptr);
    const std::uint64_t before = StateHash(Game());
    // Hashing twice without a change shows that the difference below comes from the clock.
    EXPECT_EQ(StateHash(Game()), before);
    Context().clock += 10;
    EXPECT_NE(StateHash(Game()), before);
}

TEST(StateHash, FoldingDependsOnTheOrder)
{
    EXPECT_NE(FoldHash(FoldHash(0, 1), 2), FoldHash(FoldHash(0, 2), 1));
    EXPECT_EQ(FoldHash(FoldHash(0, 1), 2), FoldHash(FoldHash(0, 1), 2));
    // The leading zero of the value has to be kept as a digit.
    EXPECT_EQ(HashText(0x0123456789abcdefULL), "0x0123456789abcdef");
}
