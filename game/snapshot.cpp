// Saving and restoring a game: the frame around the state, the game's values
// outside its world (clock, flags, random stream, match, players, weapons and
// pending events), and the order of it all. The world is in
// snapshot_particles, the rules in snapshot_rules.

#include "game/snapshot.h"

#include "game/bulletinfo.h"
#include "game/weapon.h"
#include "core/floatmode.h"
#include "core/kinematics.h"
#include "core/worldcontext.h"
#include "core/random.h"
#include "core/particleworld.h"
#include "game/gameevents.h"
#include "game/match.h"
#include "game/snapshotparts.h"
#include "game/statehash.h"
#include "game/world.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// A weapon's value, checked against the range the weapons file allows.
double InRange(double v, const TWeaponRange& range)
{
    if (!(v >= range.low && v <= range.high))
        TStateReader::Fail(std::string("a weapon's ") + range.field + " is " + std::to_string(v));
    return v;
}

void SaveWeapons(const TGameState& game, TStateWriter& w)
{
    const auto records = static_cast<std::uint32_t>(game.weapons.records.size());
    w.I32(game.weapons.in_play);
    w.U32(records);
    for (std::uint32_t i = 0; i < records; ++i) {
        const TWeapon& weapon = game.weapons.records[i];
        w.Text(weapon.name);
        w.I32(weapon.event_kind);
        w.I32(weapon.event_power);
        w.F64(weapon.velocity);
        w.F64(weapon.recoil);
        w.F64(weapon.duration);
        w.I32(weapon.bullet_color);
        w.F64(weapon.reload);
    }
}

// Returns how many records there are.
std::uint32_t LoadWeapons(TGameState& game, TStateReader& r)
{
    TWeaponTable& table = game.weapons;
    table.in_play = r.I32In(1, TWeaponTable::RECORDS, "the number of weapons");
    const std::uint32_t records = r.Count(4 + 4 + 4 + 8 + 8 + 8 + 4 + 8);
    if (records > static_cast<std::uint32_t>(TWeaponTable::RECORDS))
        TStateReader::Fail(std::to_string(records) + " weapons");
    table.records.clear();
    for (std::uint32_t i = 0; i < records; ++i) {
        TWeapon& weapon = table.records.emplace_back();
        weapon.name = r.Text();
        weapon.event_kind = static_cast<std::int32_t>(InRange(r.I32(), EVENT_KIND));
        weapon.event_power = static_cast<std::int32_t>(InRange(r.I32(), EVENT_POWER));
        weapon.velocity = InRange(r.F64(), MUZZLE_SPEED);
        weapon.recoil = InRange(r.F64(), RECOIL);
        weapon.duration = InRange(r.F64(), FLIGHT_TIME);
        weapon.bullet_color = static_cast<std::int32_t>(InRange(r.I32(), COLOUR));
        weapon.reload = InRange(r.F64(), RELOAD_TIME);
    }
    return records;
}

} // namespace

void SaveBulletInfo(TStateWriter& w, const TBulletInfo& e)
{
    w.I32(e.kind);
    w.I32(e.x);
    w.I32(e.y);
    w.I32(e.power);
}

std::unique_ptr<TBulletInfo> LoadBulletInfo(TStateReader& r)
{
    const std::int32_t fn = r.I32();
    auto e = std::make_unique<TBulletInfo>(fn, 0);
    e->x = r.I32();
    e->y = r.I32();
    e->power = r.I32();
    return e;
}

namespace {

// The clock and flags, the random stream, the match, the players' table,
// the weapons and the pending bullet events from the oldest.
void SaveGlobals(const TGameState& game, TStateWriter& w)
{
    w.I32(game.context.clock);
    w.Bool(game.over);
    w.Bool(game.paused);
    w.I32(game.spawned_at);
    w.U64(game.context.seed);
    for (const std::uint64_t word : game.context.random.State())
        w.U64(word);
    w.I32(game.match.first_to);
    for (const std::int32_t wins : game.match.wins)
        w.I32(wins);
    w.I32(game.player_count);
    for (const bool dead : game.dead)
        w.Bool(dead);
    SaveWeapons(game, w);
    w.U32(static_cast<std::uint32_t>(game.bullet_events.Size()));
    for (std::int32_t i = 0; i < game.bullet_events.Size(); ++i)
        SaveBulletInfo(w, game.bullet_events.At(i));
}

// Returns how many weapon records there are.
std::uint32_t LoadGlobals(TGameState& game, TStateReader& r)
{
    game.context.clock = r.I32();
    game.over = r.Bool();
    game.paused = r.Bool();
    game.spawned_at = r.I32();
    const std::uint64_t seed = r.U64();
    std::array<std::uint64_t, 4> random;
    for (std::uint64_t& word : random)
        word = r.U64();
    game.context.seed = seed;
    game.context.random.SetState(random);
    game.match.first_to = r.I32();
    for (std::int32_t& wins : game.match.wins)
        wins = r.I32();
    game.player_count = r.I32In(0, static_cast<std::int32_t>(game.match.wins.size()), "the number of players");
    for (bool& dead : game.dead)
        dead = r.Bool();
    const std::uint32_t weapons = LoadWeapons(game, r);
    while (!game.bullet_events.Empty())
        game.bullet_events.Pop();
    const std::uint32_t events = r.Count(BULLET_INFO_BYTES);
    if (events > static_cast<std::uint32_t>(TBulletInfoStack::CAPACITY))
        TStateReader::Fail(std::to_string(events) + " pending bullet events");
    for (std::uint32_t i = 0; i < events; ++i)
        game.bullet_events.Push(LoadBulletInfo(r));
    return weapons;
}

// What a tick takes for granted of the players and the weapons.
void CheckPlayers(const TGameState& game, std::uint32_t weapons)
{
    if (game.world && static_cast<std::uint32_t>(game.weapons.in_play) > weapons)
        TStateReader::Fail("the world plays " + std::to_string(game.weapons.in_play) + " weapons of " +
                           std::to_string(weapons));
    if (!game.over && !game.world)
        TStateReader::Fail("a game runs without a world");
    for (std::int32_t i = 0; i < game.player_count; ++i)
        if (!game.dead[i] && !game.Player(i))
            TStateReader::Fail("player " + std::to_string(i + 1) + " lives without a particle");
}

// The state inside a sound frame; TSnapshotError otherwise.
std::span<const std::uint8_t> StateIn(const TSnapshot& s)
{
    if (s.bytes.size() < SNAPSHOT_FRAME_BYTES)
        TStateReader::Fail("it is " + std::to_string(s.bytes.size()) + " bytes long");
    TStateReader frame(std::span(s.bytes).first(SNAPSHOT_FRAME_BYTES));
    if (frame.U32() != SNAPSHOT_TAG)
        TStateReader::Fail("it is no snapshot");
    if (const std::uint32_t version = frame.U32(); version != SNAPSHOT_VERSION)
        TStateReader::Fail("it is of format " + std::to_string(version) + ", not " + std::to_string(SNAPSHOT_VERSION));
    const std::span<const std::uint8_t> state = std::span(s.bytes).subspan(SNAPSHOT_FRAME_BYTES);
    if (frame.U32() != state.size())
        TStateReader::Fail("its length is wrong (cut short or run on)");
    if (frame.U64() != SnapshotChecksum(state))
        TStateReader::Fail("it is damaged (its checksum differs)");
    return state;
}

// After a failure past the frame: the game idles as after Stop.
void LeaveIdle(TGameState& game)
{
    game.context.kinematics.EndHandOut();
    DropWorld(game);
    game.weapons.records.clear();
    game.weapons.in_play = 4;
    while (!game.bullet_events.Empty())
        game.bullet_events.Pop();
    game.dead.fill(true);
    game.over = true;
    game.paused = false;
}

} // namespace

std::uint64_t SnapshotChecksum(std::span<const std::uint8_t> state)
{
    // Words of eight bytes through the state hash's folding, in four
    // lanes that do not wait for each other, then the lanes and the last
    // bytes, padded with zeros, folded together.
    // (Written out, a whole word compiles to one load.)
    const auto word = [&state](std::size_t at) {
        const auto b = [&state, at](std::size_t i) { return static_cast<std::uint64_t>(state[at + i]) << (8 * i); };
        return b(0) | b(1) | b(2) | b(3) | b(4) | b(5) | b(6) | b(7);
    };
    std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
    std::size_t at = 0;
    for (; at + 32 <= state.size(); at += 32)
        for (std::size_t i = 0; i < lanes.size(); ++i)
            lanes[i] = FoldHash(lanes[i], word(at + 8 * i));
    std::uint64_t sum = FoldHash(0, state.size());
    for (const std::uint64_t lane : lanes)
        sum = FoldHash(sum, lane);
    for (std::uint64_t last = 0; at < state.size(); ++at) {
        last |= static_cast<std::uint64_t>(state[at]) << (8 * (at % 8));
        if (at % 8 == 7 || at + 1 == state.size()) {
            sum = FoldHash(sum, last);
            last = 0;
        }
    }
    return sum;
}

void FrameState(TGameState& game, std::vector<std::uint8_t>& bytes)
{
    const std::span<const std::uint8_t> state = std::span(bytes).subspan(SNAPSHOT_FRAME_BYTES);
    // Written apart, since a writer only appends, into room the game keeps.
    std::vector<std::uint8_t>& frame = game.frame;
    frame.clear();
    TStateWriter w(frame, {}, {});
    w.U32(SNAPSHOT_TAG);
    w.U32(SNAPSHOT_VERSION);
    w.U32(static_cast<std::uint32_t>(state.size()));
    w.U64(SnapshotChecksum(state));
    w.Finish();
    std::copy(frame.begin(), frame.end(), bytes.begin());
}

void SaveSnapshot(TGameState& game, TSnapshot& into)
{
    std::vector<std::uint8_t>& bytes = into.bytes;
    bytes.clear();
    bytes.resize(SNAPSHOT_FRAME_BYTES);
    const TWorldPlaces& places = PlaceWorld(game);
    TStateWriter w(bytes, places.of_slot, places.groups);
    SaveGlobals(game, w);
    SaveWorld(game, w, places);
    w.Finish();
    FrameState(game, bytes);
}

void RestoreSnapshot(TGameState& game, const TSnapshot& from)
{
    const std::span<const std::uint8_t> state = StateIn(from);
    // The rebuilt world takes exactly its old slots, so no other particle
    // may hold one.
    if (game.context.kinematics.InUse() != (game.world ? game.world->GetParticleDelList().Size() : 0))
        throw std::logic_error("particles outside the world hold kinematic slots");
    // As a game's start does: the arithmetic of the saved game ran so.
    ClearFlushToZero();
    game.ClearEvents();
    DropWorld(game);
    try {
        TStateReader r(state);
        const std::uint32_t weapons = LoadGlobals(game, r);
        LoadWorld(game, r);
        CheckPlayers(game, weapons);
        if (r.Left() != 0)
            TStateReader::Fail(std::to_string(r.Left()) + " bytes are left over");
    } catch (...) {
        LeaveIdle(game);
        throw;
    }
}
