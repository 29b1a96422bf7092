// A snapshot brings a game back whole: from a restored snapshot the same
// input frames give the same state hash, tick after tick, as the straight
// run from where it was saved, into whatever game it is restored. Bytes it
// cannot read are refused with TSnapshotError.

#include "game/bullet.h"
#include "core/particleworld.h"
#include "game/match.h"
#include "game/snapshot.h"
#include "game/snapshotparts.h"
#include "game/statehash.h"
#include "core/particleboolfunction.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Ticks compared after each restore.
constexpr std::int32_t kReplayTicks = 40;
// A moment known only once it has passed is saved this many ticks before.
constexpr std::int32_t kLead = 5;
// The script's game is over well before this.
constexpr std::int32_t kMaxTicks = 20000;
// The script pauses the game at this tick for three ticks.
constexpr std::int32_t kPauseTick = 120;
// After this tick the run fills the bullet-event stack, as a crowded
// barrage can.
constexpr std::int32_t kFillTick = 400;
// The players start with this much health, so that the game ends soon.
constexpr std::int32_t kStartHealth = 12;

// Each player takes weapon i (gun, rifle, gravity gun, obstacle gun), holds
// fire and steers in a pattern of its own.
TInputFrame Script(std::int32_t tick)
{
    TInputFrame f;
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i) {
        TPlayerInput& in = f.players[i];
        if (tick == 0)
            in.weapon_presses = static_cast<std::uint8_t>(i);
        in.held = 1 << CONTROL_FIRE;
        if ((tick / 31 + i) % 3 == 0)
            in.held |= 1 << CONTROL_ACCELERATE;
        if ((tick / 17 + i) % 4 == 1)
            in.held |= 1 << CONTROL_LEFT;
        if ((tick / 13 + i) % 5 == 2)
            in.held |= 1 << CONTROL_RIGHT;
    }
    if (tick == kPauseTick)
        f.commands = COMMAND_PAUSE;
    if (tick == kPauseTick + 3)
        f.commands = COMMAND_RESUME;
    return f;
}

// What a run shows after each tick: the state hash, and what it does not
// cover: the match, the game's state and the checksum of everything saved.
struct Seen {
    std::uint64_t hash;
    std::array<std::int32_t, 4> wins;
    TGamePhase phase;
    std::uint64_t saved;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << "hash " << HashText(s.hash) << ", wins " << s.wins[0] << " " << s.wins[1] << " " << s.wins[2] << " "
               << s.wins[3] << ", state " << static_cast<int>(s.phase) << ", saved " << HashText(s.saved);
}

Seen Look(const TGame& game, TSnapshot& scratch)
{
    game.Save(scratch);
    return {StateHash(game.State()), game.State().match.wins, game.Phase(), SnapshotChecksum(scratch.bytes)};
}

bool HasBlast(const TGameState& game)
{
    for (auto* p = game.world->Rules().First(); p; DL_RULE::Next(p))
        if (dynamic_cast<TBoolForMs*>(DL_RULE::GetElement(p)->Condition()))
            return true;
    return false;
}

template <class Test>
bool AnyIn(const TGroup* g, Test test)
{
    const DL_PARTICLE& l = g->GetParticleDelList();
    for (auto* p = l.First(); p; DL_PARTICLE::Next(p))
        if (test(*DL_PARTICLE::GetElement(p)))
            return true;
    return false;
}

bool Running(const TGameState& game)
{
    return game.world && !game.over;
}

struct Moment {
    const char* what;
    // Whether the game between two ticks is at the moment; absent for one
    // known only once a tick has reported the event.
    bool (*holds)(const TGameState& game);
    TGameEventKind ahead = TGameEventKind::HIT;
};

const Moment kMoments[] = {
    {"a blast on the world", [](const TGameState& game) { return Running(game) && HasBlast(game); }},
    {"a gravity well pulling",
     [](const TGameState& game) { return Running(game) && game.wells->GetParticleDelList().Size() > 0; }},
    {"bullets in flight",
     [](const TGameState& game) {
         return Running(game) && AnyIn(game.shots, [](const TParticle& p) {
                    const auto* b = dynamic_cast<const TBullet*>(&p);
                    return b && b->info;
                });
     }},
    {"blood riding on a wound",
     [](const TGameState& game) {
         return Running(game) && AnyIn(game.blood, [](const TParticle& p) {
                    return dynamic_cast<const TPlayer*>(p.parent.get()) && !p.Rules().Empty();
                });
     }},
    {"bullet events waiting",
     [](const TGameState& game) {
         return Running(game) && !game.bullet_events.Empty() && game.bullet_events.Size() < 100;
     }},
    {"a full bullet-event stack",
     [](const TGameState& game) { return Running(game) && game.bullet_events.Size() == TBulletInfoStack::CAPACITY; }},
    {"paused", [](const TGameState& game) { return Running(game) && game.paused; }},
    {"a player dead, the game on",
     [](const TGameState& game) {
         return Running(game) && (game.dead[0] || game.dead[1] || game.dead[2] || game.dead[3]);
     }},
    {"a player about to die", nullptr, TGameEventKind::DEATH},
    {"the game about to end", nullptr, TGameEventKind::GAME_OVER},
    {"the game over", [](const TGameState& game) { return game.over && game.world != nullptr; }},
};
constexpr std::size_t kMomentCount = std::size(kMoments);

struct Saved {
    std::int32_t tick;
    TSnapshot snapshot;
};

// Events waiting at once, more than the stack holds: most are the gun's,
// one leaves a well and one an obstacle.
void FillTheStack(TGameState& game)
{
    for (std::int32_t i = game.bullet_events.Size(); i < TBulletInfoStack::CAPACITY; ++i) {
        auto e = std::make_unique<TBulletInfo>(i == 0 ? EVENT_WELL : i == 1 ? EVENT_OBSTACLE : EVENT_EXPLOSION, 1);
        e->x = 20 + i % 480;
        e->y = 30 + i % 450;
        game.bullet_events.Push(std::move(e));
    }
}

class SnapshotTest : public WorldTest {
protected:
    void StartScripted(std::uint64_t seed)
    {
        StartLocalGame(*session, seed, loop->Options());
        for (std::int32_t i = 0; i < 4; ++i)
            Game().Player(i)->health = kStartHealth;
    }

    // The straight run: from Start to the end of the game and kReplayTicks
    // beyond, saving each moment the first time it holds.
    void RunStraight()
    {
        Game().match.wins = {1, 0, 2, 0};
        StartScripted(kSeed);
        seen.push_back(Look(*session, scratch));
        std::deque<Saved> last;
        for (std::int32_t t = 0; t < kMaxTicks; ++t) {
            const std::vector<TGameEvent> events = session->Step(Script(t));
            if (t + 1 == kFillTick)
                FillTheStack(Game());
            last.push_back({t + 1, {}});
            seen.push_back(Look(*session, last.back().snapshot));
            if (last.size() > kLead + 1)
                last.pop_front();
            for (std::size_t m = 0; m < kMomentCount; ++m) {
                if (saved[m])
                    continue;
                const Moment& moment = kMoments[m];
                if (moment.holds ? moment.holds(Game()) : Reports(events, moment.ahead))
                    saved[m] = moment.holds ? last.back() : last.front();
            }
            if (Game().over && game_over == 0)
                game_over = t + 1;
            if (Game().over && t + 1 >= game_over + kReplayTicks)
                return;
        }
    }

    static bool Reports(const std::vector<TGameEvent>& events, TGameEventKind kind)
    {
        for (const TGameEvent& e : events)
            if (e.kind == kind)
                return true;
        return false;
    }

    // Restores the moment and plays the straight run's frames from there.
    void Replay(std::size_t m, const std::string& into)
    {
        const Saved& s = *saved[m];
        const std::string what = std::string(kMoments[m].what) + ", restored " + into;
        session->Restore(s.snapshot);
        TSnapshot again;
        ASSERT_EQ(Look(*session, again), seen[s.tick]) << what;
        EXPECT_EQ(again, s.snapshot) << what << ": saved again, the bytes differ";
        for (std::int32_t t = s.tick; t < s.tick + kReplayTicks; ++t) {
            session->Step(Script(t));
            if (t + 1 == kFillTick)
                FillTheStack(Game());
            ASSERT_EQ(Look(*session, again), seen[t + 1]) << what << ", after tick " << t + 1;
        }
    }

    std::vector<Seen> seen;  // after each tick of the straight run; 0: at Start
    std::array<std::optional<Saved>, kMomentCount> saved;
    std::int32_t game_over = 0;
    TSnapshot scratch;
};

} // namespace

TEST_F(SnapshotTest, RestoredGamesPlayOnBitForBit)
{
    RunStraight();
    ASSERT_NE(game_over, 0) << "the scripted game did not end";
    for (std::size_t m = 0; m < kMomentCount; ++m)
        ASSERT_TRUE(saved[m]) << "the straight run never reached: " << kMoments[m].what;

    const struct {
        const char* into;
        std::function<void()> prepare;
    } games[] = {
        {"into the game as it ran on", [] {}},
        {"into a stopped game", [this] { session->Stop(); }},
        {"into another game",
         [this] {
             StartScripted(kSeed + 1);
             for (std::int32_t t = 0; t < 25; ++t)
                 session->Step(Script(t));
         }},
    };
    for (const auto& game : games)
        for (std::size_t m = 0; m < kMomentCount; ++m) {
            game.prepare();
            Replay(m, game.into);
            if (HasFatalFailure())
                return;
        }
}

namespace {

// A state in a sound frame: bytes that pass every check of the frame,
// whatever they hold, framed as the game frames its own.
TSnapshot Framed(TGameState& game, std::span<const std::uint8_t> state)
{
    TSnapshot s;
    s.bytes.resize(SNAPSHOT_FRAME_BYTES);
    s.bytes.insert(s.bytes.end(), state.begin(), state.end());
    FrameState(game, s.bytes);
    return s;
}

std::span<const std::uint8_t> StateOf(const TSnapshot& s)
{
    return std::span(s.bytes).subspan(SNAPSHOT_FRAME_BYTES);
}

} // namespace

TEST_F(SnapshotTest, DamagedBytesAreRefusedAndTheGameGoesOnAsItWas)
{
    StartScripted(kSeed);
    for (std::int32_t t = 0; t < 30; ++t)
        session->Step(Script(t));
    TSnapshot good;
    session->Save(good);
    for (std::int32_t t = 30; t < 40; ++t)
        session->Step(Script(t));
    TSnapshot before;
    session->Save(before);
    const std::size_t n = good.bytes.size();
    const struct {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* says;
    } cases[] = {
        {"no bytes", [](auto& b) { b.clear(); }, "0 bytes long"},
        {"cut inside the frame", [](auto& b) { b.resize(10); }, "10 bytes long"},
        {"cut after the frame", [](auto& b) { b.resize(SNAPSHOT_FRAME_BYTES); }, "length is wrong"},
        {"cut in half", [n](auto& b) { b.resize(n / 2); }, "length is wrong"},
        {"one byte short", [](auto& b) { b.pop_back(); }, "length is wrong"},
        {"one byte more", [](auto& b) { b.push_back(0); }, "length is wrong"},
        {"another tag", [](auto& b) { b[0] ^= 1; }, "no snapshot"},
        {"another format", [](auto& b) { ++b[4]; }, "format 2, not 1"},
        {"a bit of the checksum", [](auto& b) { b[12] ^= 0x80; }, "damaged"},
        {"a bit of the clock", [](auto& b) { b[SNAPSHOT_FRAME_BYTES] ^= 1; }, "damaged"},
        {"a byte in the middle", [n](auto& b) { b[n / 2] ^= 0x10; }, "damaged"},
        {"the last byte", [n](auto& b) { b[n - 1] ^= 0xff; }, "damaged"},
    };
    for (const auto& c : cases) {
        TSnapshot bad = good;
        c.damage(bad.bytes);
        try {
            session->Restore(bad);
            ADD_FAILURE() << c.what << ": restored";
        } catch (const TSnapshotError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
        TSnapshot after;
        session->Save(after);
        EXPECT_EQ(after, before) << c.what << ": the game changed";
    }
}

TEST_F(SnapshotTest, StatesThatDescribeNoGameLeaveItIdle)
{
    StartScripted(kSeed);
    for (std::int32_t t = 0; t < 30; ++t)
        session->Step(Script(t));
    TSnapshot good;
    session->Save(good);
    const std::span<const std::uint8_t> state = StateOf(good);
    std::vector<std::uint8_t> longer(state.begin(), state.end());
    longer.push_back(0);
    const struct {
        const char* what;
        TSnapshot bad;
        const char* says;
    } cases[] = {
        {"the state cut short", Framed(Game(), state.first(state.size() - 1)), "end too soon"},
        {"a byte left over", Framed(Game(), longer), "1 bytes are left over"},
    };
    for (const auto& c : cases) {
        session->Restore(good);
        try {
            session->Restore(c.bad);
            ADD_FAILURE() << c.what << ": restored";
        } catch (const TSnapshotError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(session->Phase(), TGamePhase::IDLE) << c.what;
        EXPECT_TRUE(Game().bullet_events.Empty()) << c.what;
        EXPECT_EQ(Game().dead, (std::array<bool, 4>{true, true, true, true})) << c.what;
    }
    // An idle game starts and plays as any other.
    StartLocalGame(*session, kSeed, loop->Options());
    session->Step(Script(0));
    EXPECT_EQ(session->Phase(), TGamePhase::RUNNING);
}

// Every byte of a small state spoiled in turn, in a sound frame: the game is
// restored or refused with TSnapshotError, never read out of bounds (the
// sanitizer build sees every read), and a refusal leaves it idle.
TEST_F(SnapshotTest, EverySpoiltByteIsRestoredOrRefused)
{
    StartScripted(kSeed);
    for (std::int32_t t = 0; t < 3; ++t)
        session->Step(Script(t));
    TSnapshot good;
    session->Save(good);
    const std::span<const std::uint8_t> state = StateOf(good);
    std::int32_t restored = 0, refused = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        std::vector<std::uint8_t> spoilt(state.begin(), state.end());
        spoilt[i] ^= 0xff;
        try {
            session->Restore(Framed(Game(), spoilt));
            ++restored;
            TSnapshot again;
            session->Save(again);
        } catch (const TSnapshotError&) {
            ++refused;
            ASSERT_EQ(session->Phase(), TGamePhase::IDLE) << "byte " << i;
        }
    }
    EXPECT_GT(restored, 0);
    EXPECT_GT(refused, 0);
}
