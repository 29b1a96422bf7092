// What a driver that plays ticks again tells of each: an event once, however
// often its tick is played, and one that no longer happens taken back.

#include "audio/sound.h"
#include "playing/eventledger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks that telling an event ledger the same tick twice passes on only the difference between
// the two tellings. The sink below records the keys posted and cut, in call order, and plays
// nothing. Each table case tells tick 40 once, keeps the keys posted, then tells it again and
// compares counts and keys. A separate test changes the tick or the game instead.
class SoundCalls : public TSoundSink {
public:
    void Post(const TSoundEvent& e) override { posted.push_back(e.key); }
    void Cut(std::uint64_t key) override { cut.push_back(key); }

    std::vector<std::uint64_t> posted, cut;
};

TGameEvent Event(TGameEventKind kind, std::int32_t player)
{
    TGameEvent e{kind};
    e.player = player;
    return e;
}

// The two hits differ only in player, so the case that swaps them shows that the player is part of
// what makes an event the same.
const TGameEvent kHit = Event(TGameEventKind::HIT, 1);
const TGameEvent kDeath = Event(TGameEventKind::DEATH, 2);
const TGameEvent kOtherHit = Event(TGameEventKind::HIT, 3);

struct LedgerCase {
    const char* name;
    std::vector<TGameEvent> first, again;
    // Counts expected of the second telling alone: going from one hit to another player's gives 1
    // posted and 1 cut.
    std::size_t posted_again, cut_again;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LedgerCase.
void PrintTo(const LedgerCase& c, std::ostream* os)
{
    *os << c.name;
}

class LedgerCases : public ::testing::TestWithParam<LedgerCase> {};

} // namespace

TEST_P(LedgerCases, ATickPlayedAgainPostsOnlyWhatIsNewAndCutsWhatIsGone)
{
    const LedgerCase& c = GetParam();
    TEventLedger ledger;
    SoundCalls sounds;
    ledger.Tell(40, c.first, sounds);
    const std::vector<std::uint64_t> first = sounds.posted;
    // Equal events count separately: two like hits must post twice.
    ASSERT_EQ(first.size(), c.first.size());
    // Only posted is cleared, so a cut made during the first telling would also fail the count
    // below.
    sounds.posted.clear();
    ledger.Tell(40, c.again, sounds);
    EXPECT_EQ(sounds.posted.size(), c.posted_again);
    ASSERT_EQ(sounds.cut.size(), c.cut_again);
    for (const std::uint64_t key : sounds.cut)  // what is cut is what was posted
        EXPECT_NE(std::find(first.begin(), first.end(), key), first.end());
    for (const std::uint64_t key : sounds.posted)  // and what is posted is new
        EXPECT_EQ(std::find(first.begin(), first.end(), key), first.end());
}

// GoogleTest builds test names from the case names, which must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EventLedger, LedgerCases,
    ::testing::Values(LedgerCase{"TheSame", {kHit, kDeath}, {kHit, kDeath}, 0, 0},
                      LedgerCase{"OneGone", {kHit, kDeath}, {kHit}, 0, 1},
                      LedgerCase{"OneNew", {kHit}, {kHit, kOtherHit}, 1, 0},
                      LedgerCase{"TwoAlikeOneGone", {kHit, kHit}, {kHit}, 0, 1},
                      LedgerCase{"Swapped", {kHit}, {kOtherHit}, 1, 1},
                      LedgerCase{"AllGone", {kHit, kDeath}, {}, 0, 2}),
    [](const ::testing::TestParamInfo<LedgerCase>& info) { return std::string(info.param.name); });

TEST(EventLedgerTest, TheSameEventAtAnotherTickOrInAnotherGameIsNew)
{
    TEventLedger ledger;
    SoundCalls sounds;
    ledger.Tell(5, {kHit}, sounds);
    ledger.Tell(6, {kHit}, sounds);
    // Without this call the next line would repeat tick 5 and post nothing.
    ledger.NewGame();
    ledger.Tell(5, {kHit}, sounds);
    ASSERT_EQ(sounds.posted.size(), 3u);
    EXPECT_NE(sounds.posted[0], sounds.posted[1]);
    EXPECT_NE(sounds.posted[0], sounds.posted[2]);
    EXPECT_NE(sounds.posted[0], 0u);  // a key of 0 would be cut by nothing
    EXPECT_TRUE(sounds.cut.empty());
}
