// Lockstep without the wire: inputs that come late, twice or out of order
// still make every tick's one frame, in order, the same on every machine.

#include "net/lockstep.h"
#include "net/packet.h"

#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <random>
#include <vector>

namespace {

TPlayerInput Input(std::int32_t tick, std::int32_t seat)
{
    return {static_cast<std::uint8_t>((tick * 7 + seat) % 32), static_cast<std::uint8_t>(tick % 5 == seat), 0};
}

} // namespace

TEST(TickGathererTest, ATickLeavesWholeAndInOrder)
{
    TTickGatherer g(0b0101, 10);  // seats 0 and 2 in play
    EXPECT_FALSE(g.Add(10, 1, Input(10, 1)));  // not in play
    EXPECT_FALSE(g.Add(9, 0, Input(9, 0)));    // gone
    EXPECT_FALSE(g.Add(10 + LOCKSTEP_WINDOW, 0, Input(0, 0)));  // beyond the window
    EXPECT_TRUE(g.Add(11, 0, Input(11, 0)));
    EXPECT_TRUE(g.Add(11, 2, Input(11, 2)));
    EXPECT_TRUE(g.Add(10, 0, Input(10, 0)));
    EXPECT_EQ(g.Missing(), 0b0100);
    EXPECT_FALSE(g.TakeWhole());  // tick 10 waits for seat 2, though 11 is whole
    EXPECT_TRUE(g.Add(10, 2, Input(10, 2)));
    EXPECT_TRUE(g.Add(10, 2, Input(99, 2)));  // resent differently: the first stands
    EXPECT_TRUE(g.Command(10, COMMAND_PAUSE));
    const auto f10 = g.TakeWhole();
    ASSERT_TRUE(f10);
    EXPECT_EQ(f10->players[0], Input(10, 0));
    EXPECT_EQ(f10->players[2], Input(10, 2));
    EXPECT_EQ(f10->players[1], TPlayerInput{});
    EXPECT_EQ(f10->commands, COMMAND_PAUSE);
    const auto f11 = g.TakeWhole();
    ASSERT_TRUE(f11);
    EXPECT_EQ(f11->players[2], Input(11, 2));
    EXPECT_EQ(f11->commands, 0);
    EXPECT_EQ(g.NextTick(), 12);
    EXPECT_FALSE(g.TakeWhole());
}

TEST(FrameLineTest, FramesLeaveInOrderOnceEach)
{
    TFrameLine line(5);
    std::vector<TInputFrame> frames(6);
    for (std::int32_t i = 0; i < 6; ++i)
        frames[static_cast<std::size_t>(i)].players[0].held = static_cast<std::uint8_t>(i + 1);
    EXPECT_EQ(line.Add(8, std::span(frames).subspan(3, 3)), 3);  // 8, 9, 10 early
    EXPECT_FALSE(line.Next());
    EXPECT_EQ(line.Received(), 5);
    EXPECT_EQ(line.Add(5, std::span(frames).first(4)), 3);  // 5, 6, 7 new; 8 again
    EXPECT_EQ(line.Received(), 11);
    for (std::int32_t t = 5; t <= 10; ++t) {
        const auto f = line.Next();
        ASSERT_TRUE(f) << t;
        EXPECT_EQ(f->players[0].held, t - 4);
    }
    EXPECT_FALSE(line.Next());
    EXPECT_EQ(line.Add(3, std::span(frames).first(2)), 0);  // long gone
}

TEST(LockstepTest, ThreeMachinesOverALossyShuffledWireAgreeOnEveryFrame)
{
    // Machine m plays seat m (0 to 2); the host gathers. Every packet goes
    // through the packet writer and reader; a quarter are lost, the rest
    // come in any order and some twice. Each machine resends its inputs
    // not yet confirmed, and the host the ticks each machine lacks.
    constexpr std::int32_t kTicks = 400, kMachines = 3;
    std::mt19937 random(7);
    TTickGatherer host(0b0111);
    std::vector<TFrameLine> lines(kMachines);
    std::vector<std::vector<TInputFrame>> played(kMachines);
    std::vector<TInputFrame> sent;  // the host's whole frames
    std::vector<std::vector<std::uint8_t>> wire_up, wire_down;
    std::vector<std::int32_t> destination;
    for (std::int32_t round = 0; round < 4000 && std::any_of(played.begin(), played.end(), [](const auto& p) {
                                                    return p.size() < kTicks;
                                                });
         ++round) {
        const std::int32_t made = std::min(kTicks, round + 1);  // inputs exist up to this tick
        for (std::int32_t m = 0; m < kMachines; ++m) {
            TInputPacket p{host.NextTick(), static_cast<std::uint8_t>(1U << m), {}, lines[m].Received() - 1};
            for (std::int32_t t = p.first; t < std::min(made, p.first + NET_MAX_TICKS); ++t) {
                std::array<TPlayerInput, 4> tick{};
                tick[static_cast<std::size_t>(m)] = Input(t, m);
                p.ticks.push_back(tick);
            }
            if (!p.ticks.empty())
                wire_up.push_back(WritePacket(p));
            const std::int32_t from = lines[m].Received();
            if (from < static_cast<std::int32_t>(sent.size())) {
                const auto count = std::min<std::size_t>(NET_MAX_TICKS, sent.size() - static_cast<std::size_t>(from));
                TTicksPacket down{from, std::vector<TInputFrame>(sent.begin() + from, sent.begin() + from + static_cast<std::ptrdiff_t>(count))};
                wire_down.push_back(WritePacket(down));
                destination.push_back(m);
            }
        }
        std::shuffle(wire_up.begin(), wire_up.end(), random);
        for (const auto& bytes : wire_up) {
            if (random() % 4 == 0)
                continue;
            const auto p = std::get<TInputPacket>(*ReadPacket(bytes));
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                if (p.seats >> s & 1U)
                    for (std::size_t i = 0; i < p.ticks.size(); ++i)
                        host.Add(p.first + static_cast<std::int32_t>(i), s, p.ticks[i][static_cast<std::size_t>(s)]);
        }
        wire_up.clear();
        while (const auto f = host.TakeWhole())
            sent.push_back(*f);
        for (std::size_t i = 0; i < wire_down.size(); ++i) {
            if (random() % 4 == 0)
                continue;
            const auto p = std::get<TTicksPacket>(*ReadPacket(wire_down[i]));
            for (int copies = 1 + static_cast<int>(random() % 2); copies > 0; --copies)
                lines[static_cast<std::size_t>(destination[i])].Add(p.first, p.frames);
        }
        wire_down.clear();
        destination.clear();
        for (std::int32_t m = 0; m < kMachines; ++m)
            while (const auto f = lines[m].Next())
                played[m].push_back(*f);
    }
    ASSERT_GE(sent.size(), static_cast<std::size_t>(kTicks));
    for (std::int32_t m = 0; m < kMachines; ++m) {
        ASSERT_EQ(played[m].size(), static_cast<std::size_t>(kTicks)) << "machine " << m;
        EXPECT_TRUE(std::equal(played[m].begin(), played[m].end(), sent.begin())) << "machine " << m;
    }
    for (std::int32_t t = 0; t < kTicks; ++t)
        for (std::int32_t s = 0; s < kMachines; ++s)
            ASSERT_EQ(sent[static_cast<std::size_t>(t)].players[static_cast<std::size_t>(s)], Input(t, s)) << t;
}

TEST(LockstepTest, TheInputDelayFollowsHalfTheRoundTripPlusATick)
{
    const std::pair<double, std::int32_t> cases[] = {{0, 1}, {-5, 1}, {10, 2}, {150, 9}, {262, 15}, {5000, 15}};
    for (const auto& [rtt, delay] : cases)
        EXPECT_EQ(InputDelay(rtt), delay) << rtt;
}

TEST(LockstepTest, TheDelayFollowsTheRoundTripButNotItsWavering)
{
    struct Case {
        std::int32_t delay;
        double rtt;
        std::int32_t followed;
    };
    const Case cases[] = {{9, 150, 9}, {9, 170, 10}, {9, 400, 15}, {9, 130, 9}, {9, 110, 7}, {15, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(FollowedDelay(c.delay, c.rtt), c.followed) << c.delay << " at " << c.rtt << " ms";
}

// Ahead of the host: a tick of delay for each 60 ms of the round trip and
// twice its variation, at most three.
TEST(LockstepTest, AMachinesOwnDelayGrowsWithTheRoundTripAndItsWavering)
{
    const std::array<std::array<double, 3>, 6> cases = {
        {{0, 0, 0}, {59, 0, 0}, {30, 20, 1}, {150, 20, 3}, {150, 0, 2}, {400, 50, 3}}};
    for (const auto& [rtt, variation, delay] : cases)
        EXPECT_EQ(OwnDelay(rtt, variation), static_cast<std::int32_t>(delay)) << rtt << " +- " << variation;
}

// Going all the way back fits in the frame's share: a slow machine plays
// fewer ticks ahead, and at least one.
TEST(LockstepTest, AMachinePlaysAsFarAheadAsItCanPlayAgainInAFrame)
{
    const std::array<std::pair<double, std::int32_t>, 6> cases = {
        {{0.0, 20}, {0.3, 20}, {0.4, 20}, {0.5, 16}, {2.0, 4}, {30.0, 1}}};
    for (const auto& [tick_ms, ahead] : cases)
        EXPECT_EQ(AheadWithin(tick_ms, 20), ahead) << tick_ms << " ms a tick";
}

// The delay, the way back and the cushion, within the host's window.
TEST(LockstepTest, AMachineRunsAheadByItsWholeRoundTripAndItsCushion)
{
    const std::array<std::array<double, 3>, 5> cases = {{{1, 0, 9}, {9, 150, 25}, {10, 170, 27}, {15, 1000, 32}, {3, -1, 11}}};
    for (const auto& [delay, rtt, lead] : cases)
        EXPECT_EQ(Lead(static_cast<std::int32_t>(delay), rtt), static_cast<std::int32_t>(lead)) << rtt;
}

// Packets every 10 ms, a new tick in each: a tick goes in five packets in
// a row; one still lacked a round trip after it was first sent goes again,
// with all after it, until the other side has it.
TEST(LockstepTest, ATickGoesInAFewPacketsAndAgainWhenItIsStillLacked)
{
    TResend resend;
    constexpr double kPatience = 100;
    for (std::int32_t k = 0; k < 40; ++k) {
        const std::int32_t made = k + 1;
        // The other side has every tick but tick 12 and those after it
        // that it could not yet take.
        const std::int32_t had = std::min(std::max(made - 8, 0), 12);
        const std::int32_t from = resend.From(had, made, 10.0 * k, kPatience);
        // Tick 12 was first sent at 120 ms.
        const std::int32_t expected = 10.0 * k - 120 >= kPatience ? 12 : std::max(had, made - 5);
        EXPECT_EQ(from, expected) << "at " << 10 * k << " ms";
    }
    // Once it is had, only the last few again.
    EXPECT_EQ(resend.From(40, 41, 400, kPatience), 40);
    EXPECT_EQ(resend.From(41, 41, 410, kPatience), 41);

    // Ticks made in a bunch go in five packets too, and then no more.
    TResend bunch;
    for (std::int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(bunch.From(0, 3, 10.0 * k, kPatience * 10), 0) << "packet " << k;
    EXPECT_EQ(bunch.From(0, 3, 50, kPatience * 10), 3);
}

// The ticks come in bunches; they are played one each 10 ms, those beyond
// the cushion at once, and after a wait the pace starts afresh.
TEST(LockstepTest, TicksArePlayedAtTheGamesPaceWithACushion)
{
    TPlayout playout(3);
    struct Step {
        double now_ms;
        std::int32_t ready, played;
    };
    const Step steps[] = {{0, 1, 1},  {5, 0, 0},  {10, 4, 2},  {15, 2, 0}, {20, 2, 1},
                          {30, 1, 1}, {40, 0, 0}, {100, 2, 2}, {105, 5, 2}};
    for (const Step& s : steps)
        EXPECT_EQ(playout.Take(s.now_ms, s.ready), s.played) << "at " << s.now_ms << " ms";
}
