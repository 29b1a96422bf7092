// A running game allocates nothing once warm: not in a tick that makes no
// particle and no rule, nor in a frame drawn into images through the frame
// painter, as the window draws it.

#include "playing/computerplayers.h"
#include "core/kinematics.h"
#include "game/gametick.h"
#include "playing/inputcollector.h"
#include "playing/keyboard.h"
#include "app/desktop/framepainter.h"
#include "app/sim/allocationcounter.h"
#include "support/worldfixture.h"

#include <QImage>

#include <ostream>
#include <vector>

namespace {

// What the keys of a play do before a tick, in a running game.
struct TKeys {
    TInputCollector& input;
    std::int32_t tick;

    // Presses (down) or lets go of a player's key.
    void Key(std::int32_t player, TControlSlot action, bool down) const
    {
        const std::int32_t key = input.Bindings()[player][action];
        if (down)
            input.KeyDown(key, TGamePhase::RUNNING);
        else
            input.KeyUp(key);
    }
};

struct Play {
    const char* name;
    void (*keys)(const TKeys& keys);  // before each tick
    bool paused;
    bool makes_particles;  // while measured, so that some ticks are not idle
};

void PrintTo(const Play& play, std::ostream* out)
{
    *out << play.name;
}

const Play kPlays[] = {
    {"StandingStill", [](const TKeys&) {}, false, false},
    {"Steering",
     [](const TKeys& k) {
         k.Key(1, k.tick % 40 < 20 ? CONTROL_LEFT : CONTROL_RIGHT, k.tick % 20 < 10);
         k.Key(1, CONTROL_ACCELERATE, k.tick % 7 < 3);
     },
     false, false},
    // Bullets, blasts fading through their colours, blood.
    {"Firing", [](const TKeys& k) { k.Key(0, CONTROL_FIRE, k.tick % 50 == 0); }, false, true},
    {"Paused", [](const TKeys&) {}, true, false},
};

// The first ticks lay out the texts and fill Qt's glyph cache; then twice
// as many are measured.
constexpr std::int32_t kWarmTicks = 150;
constexpr std::int32_t kMeasuredTicks = 300;

// The store of positions has already held more particles than any of these
// plays makes at once, as in a long game: rules size their snapshots by its
// slots, and grow them when it reaches a new high.
void FillTheSlotStoreOnce(TKinematics& store)
{
    std::vector<std::int32_t> held(2 * TKinematics::CHUNK);
    for (std::int32_t& slot : held)
        slot = store.Acquire();
    for (const std::int32_t slot : held)
        store.Release(slot);
}

class PlayAllocationTest : public WorldTest, public ::testing::WithParamInterface<Play> {};

TEST_P(PlayAllocationTest, IdleTicksAndFramesAllocateNothingOnceWarm)
{
    const Play& play = GetParam();
    FillTheSlotStoreOnce(Context().kinematics);
    StartGame();
    ASSERT_NE(Key(0, CONTROL_FIRE), 0);
    // Every frame names the seat the computer plays (which does not act here).
    TComputerPlayers computer;
    computer.Seat(Game(), {std::nullopt, std::nullopt, std::nullopt, TBotLevel::NORMAL}, 1);
    if (play.paused) {
        input.RequestPause(true);
        GameTick(Game(), TakeInputFrame());
    }
    QImage panel(192, 382, QImage::Format_RGB32);
    QImage arena(ARENA_WIDTH, ARENA_HEIGHT, QImage::Format_RGB32);
    TFramePainter frames(panel, arena);

    std::uint64_t idle_allocations = 0, frame_allocations = 0, particles_made = 0;
    std::int32_t idle_ticks = 0, frames_drawn = 0;
    for (std::int32_t t = 0; t < kWarmTicks + kMeasuredTicks; ++t) {
        const bool measured = t >= kWarmTicks;
        const std::uint64_t particles = Context().particles_made;
        const std::uint64_t rules = Context().rules_made;
        const std::uint64_t before = AllocationCount();
        play.keys({input, t});
        GameTick(Game(), TakeInputFrame());
        const std::uint64_t allocations = AllocationCount() - before;
        if (measured)
            particles_made += Context().particles_made - particles;
        if (measured && Context().particles_made == particles && Context().rules_made == rules) {
            idle_allocations += allocations;
            ++idle_ticks;
        }
        if (t % 3 == 2) {
            const std::uint64_t frame_before = AllocationCount();
            frames.Draw(Game());
            if (measured) {
                frame_allocations += AllocationCount() - frame_before;
                ++frames_drawn;
            }
        }
    }
    ASSERT_FALSE(Game().over);  // one game throughout
    EXPECT_EQ(particles_made > 0, play.makes_particles);
    EXPECT_GT(idle_ticks, kMeasuredTicks / 2);
    EXPECT_EQ(frames_drawn, kMeasuredTicks / 3);
    EXPECT_EQ(idle_allocations, 0u);
    EXPECT_EQ(frame_allocations, 0u);
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayAllocationTest, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<Play>& info) { return std::string(info.param.name); });

} // namespace
