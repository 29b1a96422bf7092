#pragma once
// Where particles keep their position and velocity.
//
// Every particle's pos and vel live in slots of this store rather than in the
// particle object, packed in fixed chunks, so that a rule acting on all
// particles at once can sweep them as plain arrays. Slots never move while
// in use; the lowest free slot is handed out first, which keeps the used
// slots dense.

#include "core/vector2.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TKinematics {
public:
    static constexpr std::int32_t CHUNK = 1024;

    struct Chunk {
        TVector2 pos[CHUNK];
        TVector2 vel[CHUNK];
    };

    // Every game has one (TWorldContext), which outlives its particles.
    TKinematics() = default;
    TKinematics(const TKinematics&) = delete;
    TKinematics& operator=(const TKinematics&) = delete;

    // A fresh slot, its position and velocity at (0, 0).
    std::int32_t Acquire();
    void Release(std::int32_t slot);
    // Slots held by particles (or waiting to be handed out).
    std::int32_t InUse() const
    {
        return fresh - static_cast<std::int32_t>(free_slots.size());
    }

    // Rebuilding a saved world (game/snapshot). The sweeps walk the store
    // by slots and the masks of partners are laid over them, so a rebuilt
    // world lies in the store as the saved one did: each particle in its
    // old slot, and the next new one in the slot it took in the world that
    // was saved. HandOut gives the next slots.size() acquisitions these
    // slots, in order, and frees every other slot; acquisitions after them
    // then take the lowest slot not in use, as they would have. False, and
    // nothing changed, while a slot is in use or when a slot is negative or
    // given twice. Costs one step per slot up to the highest one given.
    bool HandOut(std::span<const std::int32_t> slots);
    // Ends a hand-out early (the rebuilding failed): the slots not yet
    // handed out become free.
    void EndHandOut();

    TVector2& Pos(std::int32_t slot) { return chunks[slot / CHUNK]->pos[slot % CHUNK]; }
    TVector2& Vel(std::int32_t slot) { return chunks[slot / CHUNK]->vel[slot % CHUNK]; }

    // Every slot ever handed out lies below this bound.
    std::int32_t SlotLimit() const { return fresh; }
    // Slots the store has room for without growing: whole chunks, so a
    // multiple of any vector width that divides CHUNK.
    std::int32_t Capacity() const { return static_cast<std::int32_t>(chunks.size()) * CHUNK; }
    Chunk& ChunkAt(std::int32_t index) { return *chunks[index]; }

private:
    std::vector<std::unique_ptr<Chunk>> chunks;
    // A heap with the lowest free slot on top, with room for every slot:
    // freeing particles never allocates, however many die at once.
    std::vector<std::int32_t> free_slots;
    std::int32_t fresh = 0;  // the lowest slot never handed out
    // HandOut's slots, taken from next on; neither free nor handed out
    // yet, they count as in use.
    std::vector<std::int32_t> handed;
    std::size_t next = 0;
    std::vector<std::uint8_t> given;  // HandOut's scratch, kept for its room
};
