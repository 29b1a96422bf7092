#pragma once
// Where particles keep their position and velocity.
//
// Every particle's pos and vel live in slots of this store rather than in the
// particle object, packed in fixed chunks, so that a rule acting on all
// particles at once can sweep them as plain arrays. Slots never move while
// in use; the lowest free slot is handed out first, which keeps the used
// slots dense.

#include "engine/vektor.h"

#include <cstdint>
#include <memory>
#include <vector>

class TKinematics {
public:
    static constexpr std::int32_t CHUNK = 1024;

    struct Chunk {
        TVektor pos[CHUNK];
        TVektor vel[CHUNK];
    };

    // The one store of the program; it is never freed, so that particles
    // freed during the program's exit still find it.
    static TKinematics& Instance();

    // A fresh slot, its position and velocity at (0, 0).
    std::int32_t Acquire();
    void Release(std::int32_t slot);

    TVektor& Pos(std::int32_t slot) { return chunks[slot / CHUNK]->pos[slot % CHUNK]; }
    TVektor& Vel(std::int32_t slot) { return chunks[slot / CHUNK]->vel[slot % CHUNK]; }

    // Every slot ever handed out lies below this bound.
    std::int32_t SlotLimit() const { return fresh; }
    // Slots the store has room for without growing: whole chunks, so a
    // multiple of any vector width that divides CHUNK.
    std::int32_t Capacity() const { return static_cast<std::int32_t>(chunks.size()) * CHUNK; }
    Chunk& ChunkAt(std::int32_t index) { return *chunks[index]; }

private:
    TKinematics() = default;

    std::vector<std::unique_ptr<Chunk>> chunks;
    // A heap with the lowest free slot on top, with room for every slot:
    // freeing particles never allocates, however many die at once.
    std::vector<std::int32_t> free_slots;
    std::int32_t fresh = 0;  // the lowest slot never handed out
};
