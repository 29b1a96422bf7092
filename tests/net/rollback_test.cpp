// A machine ahead of the host: its own seats played at once, the others
// guessed, and a wrong guess taken back to the first tick it was wrong at;
// the ticks it settles are the host's frames with the lockstep game's
// hashes, and it never plays more than MOST_AHEAD ticks past the host.

#include "game/game.h"
#include "net/protocol.h"
#include "net/rollback.h"
#include "audio/sound.h"
#include "playing/eventledger.h"
#include "playing/tickstepper.h"
#include "support/builtinsetup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr std::uint8_t kOwnSeat = 1U << 0;

// What every seat really does at a tick: seat 0 is this machine's; the
// others change what they hold every few ticks and press fire now and then,
// so that the guesses go wrong now and then.
TInputFrame Real(std::int32_t tick)
{
    TInputFrame f;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        TPlayerInput& in = f.players[static_cast<std::size_t>(s)];
        if ((tick / (7 + s) + s) % 3 != 0)
            in.held |= 1U << CONTROL_ACCELERATE;
        if ((tick / (5 + 2 * s)) % 4 == 1)
            in.held |= 1U << CONTROL_LEFT;
        in.fire_presses = (tick + 3 * s) % 25 == 0 ? 1 : 0;
    }
    return f;
}

TSeatInputs Own(std::int32_t tick)
{
    TSeatInputs own{};
    own[0] = Real(tick).players[0];
    return own;
}

// The lockstep game: the host's frames played as they come.
std::vector<std::uint64_t> LockstepHashes(std::int32_t ticks)
{
    TGame game(3);
    game.Start(BuiltInSetup(3));
    std::vector<std::uint64_t> hashes;
    for (std::int32_t t = 0; t < ticks; ++t) {
        game.Step(Real(t));
        hashes.push_back(game.Hash());
    }
    return hashes;
}

// The sounds a machine makes: posted and cut, by key.
class SoundLog : public TSoundSink {
public:
    void Post(const TSoundEvent& e) override
    {
        // A sound is posted again only after it was cut.
        EXPECT_FALSE(playing.count(e.key)) << "posted twice: " << e.key;
        playing.insert(e.key);
        ++posted;
    }
    void Cut(std::uint64_t key) override
    {
        EXPECT_TRUE(playing.count(key)) << "cut but not playing: " << key;
        playing.erase(key);
        ++cut;
    }

    std::set<std::uint64_t> playing;
    std::int32_t posted = 0, cut = 0;
};

class RollbackTest : public ::testing::Test {
protected:
    void SetUp() override { rollback.Start(BuiltInSetup(3)); }

    TGame game{3};
    TGameStepper stepper{game};
    TRollback rollback{stepper, kOwnSeat};
};

} // namespace

TEST_F(RollbackTest, OwnSeatsPlayAtOnceAndTheOthersKeepWhatTheyLastHeldWithoutPresses)
{
    TInputFrame host = Real(0);
    host.players[2].held = 1U << CONTROL_FIRE | 1U << CONTROL_RIGHT;
    host.players[2].fire_presses = 2;
    rollback.AddOwn(Own(0));
    rollback.AddOwn(Own(1));
    rollback.Confirm(host);
    const TInputFrame guess = rollback.FrameFor(1);
    EXPECT_EQ(guess.players[0], Own(1)[0]);  // this machine's own, as made
    EXPECT_EQ(guess.players[2].held, host.players[2].held);
    EXPECT_EQ(guess.players[2].fire_presses, 0);  // a press is never repeated
    EXPECT_EQ(guess.players[2].weapon_presses, 0);
    EXPECT_EQ(guess.commands, 0);
    EXPECT_EQ(rollback.FrameFor(0), host);  // a tick confirmed plays the host's frame
}

TEST_F(RollbackTest, AWrongGuessGoesBackToItsFirstTickAndTheGameEndsAsInLockstep)
{
    constexpr std::int32_t kTicks = 400, kLag = 9;
    const std::vector<std::uint64_t> lockstep = LockstepHashes(kTicks);
    std::vector<TSettledTick> settled;
    std::int32_t rollbacks = 0;
    for (std::int32_t now = 0; now < kTicks + kLag; ++now) {
        // The host's frames come kLag ticks after this machine plays.
        if (now >= kLag && now - kLag < kTicks)
            rollback.Confirm(Real(now - kLag));
        if (now < kTicks)
            rollback.AddOwn(Own(now));
        const std::vector<TTickPlayed> played = rollback.Advance(1);
        for (const TTickPlayed& p : played)
            rollbacks += p.again ? 1 : 0;
        // Going back starts at the first tick the host's frame proved wrong.
        if (!played.empty() && played.front().again) {
            EXPECT_EQ(rollback.FrameFor(played.front().tick), Real(played.front().tick));
        }
        for (TSettledTick& s : rollback.TakeSettled())
            settled.push_back(std::move(s));
    }
    EXPECT_GT(rollbacks, 0);  // the guesses went wrong, and were mended
    EXPECT_LE(rollback.MostRollback(), kLag + 1);
    ASSERT_EQ(settled.size(), static_cast<std::size_t>(kTicks));
    for (std::int32_t t = 0; t < kTicks; ++t) {
        EXPECT_EQ(settled[t].tick, t);
        EXPECT_EQ(settled[t].frame, Real(t)) << t;
        if ((t + 1) % NET_HASH_EVERY == 0) {
            EXPECT_EQ(settled[t].hash, lockstep[t]) << "tick " << t + 1;
        }
    }
    EXPECT_EQ(game.Hash(), lockstep.back());
}

TEST_F(RollbackTest, ItPlaysAtMostMostAheadTicksPastTheHostAndNotWithoutItsOwnInput)
{
    for (std::int32_t t = 0; t < TRollback::MOST_AHEAD + 10; ++t)
        rollback.AddOwn(Own(t));
    rollback.Advance(100);
    EXPECT_EQ(rollback.Played(), TRollback::MOST_AHEAD);  // nothing confirmed yet
    EXPECT_FALSE(rollback.CanPlay());
    rollback.Confirm(Real(0));
    rollback.Advance(100);
    EXPECT_EQ(rollback.Played(), TRollback::MOST_AHEAD + 1);
    // Own input is made for 30 ticks: no tick past it is guessed.
    for (std::int32_t t = 1; t < 20; ++t)
        rollback.Confirm(Real(t));
    rollback.Advance(100);
    EXPECT_EQ(rollback.Played(), TRollback::MOST_AHEAD + 10);
}

TEST_F(RollbackTest, AMachineTooSlowToGoFarBackPlaysFewerTicksAhead)
{
    for (std::int32_t t = 0; t < 10; ++t)
        rollback.AddOwn(Own(t));
    rollback.LimitAhead(4);
    rollback.Advance(100);
    EXPECT_EQ(rollback.Played(), 4);
    rollback.Confirm(Real(0));
    rollback.Advance(100);
    EXPECT_EQ(rollback.Played(), 5);
    rollback.LimitAhead(0);  // its own input still plays
    EXPECT_EQ(rollback.MostAhead(), 1);
    rollback.LimitAhead(99);
    EXPECT_EQ(rollback.MostAhead(), TRollback::MOST_AHEAD);
}

TEST_F(RollbackTest, NothingIsSettledBeforeTheHostsFrameAndAGoodGuessIsNotPlayedAgain)
{
    rollback.AddOwn(Own(0));
    rollback.AddOwn(Own(1));
    rollback.Advance(2);
    EXPECT_TRUE(rollback.TakeSettled().empty());
    rollback.Confirm(rollback.FrameFor(0));  // the host's frame is the guess
    const std::vector<TTickPlayed> again = rollback.Advance(0);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(rollback.LastRollback(), 0);
    const std::vector<TSettledTick> settled = rollback.TakeSettled();
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].tick, 0);
}

TEST_F(RollbackTest, EachSoundOfTheLockstepGameIsHeardOnceAndNoneOfAnEventTakenBack)
{
    constexpr std::int32_t kTicks = 600, kLag = 12;
    SoundLog lockstep_sounds;
    {
        TGame straight(3);
        straight.Start(BuiltInSetup(3));
        TEventLedger ledger;
        for (std::int32_t t = 0; t < kTicks; ++t)
            ledger.Tell(t, straight.Step(Real(t)), lockstep_sounds);
    }
    SoundLog sounds;
    TEventLedger ledger;
    for (std::int32_t now = 0; now < kTicks + kLag; ++now) {
        if (now >= kLag && now - kLag < kTicks)
            rollback.Confirm(Real(now - kLag));
        if (now < kTicks)
            rollback.AddOwn(Own(now));
        for (const TTickPlayed& p : rollback.Advance(1))
            ledger.Tell(p.tick, p.events, sounds);
        (void)rollback.TakeSettled();
    }
    EXPECT_GT(lockstep_sounds.posted, 20);
    EXPECT_GT(sounds.cut, 0);  // some guessed events did not happen
    EXPECT_EQ(sounds.playing, lockstep_sounds.playing);
}
