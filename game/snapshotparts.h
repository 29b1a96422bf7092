#pragma once
// The parts of game/snapshot, shared by its files (and its tests): the
// frame around the state, the world and its rules.

#include "core/statewriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct TGameState;

class TRuleHolder;
class TBulletInfo;
class TGroup;

// The frame: "ZZSN", the format's version, the length of the state that
// follows and its checksum, each little-endian.
inline constexpr std::uint32_t SNAPSHOT_TAG = 0x4e535a5a;
inline constexpr std::uint32_t SNAPSHOT_VERSION = 1;
inline constexpr std::size_t SNAPSHOT_FRAME_BYTES = 4 + 4 + 4 + 8;
std::uint64_t SnapshotChecksum(std::span<const std::uint8_t> state);
// Writes the frame into the first SNAPSHOT_FRAME_BYTES of bytes, for the
// state that follows them.
void FrameState(TGameState& game, std::vector<std::uint8_t>& bytes);

// Where the world's particles and groups are, by which links are saved:
// each particle's place in the system's list and its group's place among
// the system's groups (-1: none), by its slot; the groups in order. Kept
// between saves for their room.
struct TWorldPlaces {
    std::vector<std::int32_t> of_slot;
    std::vector<std::int32_t> group_of_slot;
    std::vector<TGroup*> groups;
};
const TWorldPlaces& PlaceWorld(TGameState& game);

// The world, if any: the system's and the groups' clocks and rules, the
// particles, the players' particles. Loading builds it into an empty
// store of slots, from an empty world (CreateEmptyWorld).
void SaveWorld(const TGameState& game, TStateWriter& w, const TWorldPlaces& places);
void LoadWorld(TGameState& game, TStateReader& r);

// A bullet's event, in flight or waiting.
inline constexpr std::size_t BULLET_INFO_BYTES = 16;
void SaveBulletInfo(TStateWriter& w, const TBulletInfo& e);
std::unique_ptr<TBulletInfo> LoadBulletInfo(TStateReader& r);

// A holder's clock, the step it measured last and its rules in order.
void SaveManager(TStateWriter& w, const TRuleHolder& m);
void LoadManager(TStateReader& r, TRuleHolder& m);
