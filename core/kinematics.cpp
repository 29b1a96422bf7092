/*
 * Gives out slots from three sources in turn: those a rebuild has reserved, the heap of freed
 * ones, then fresh, adding a chunk when needed. HandOut resets the heap and fresh around the slots
 * it is given, and Acquire then takes them one by one. EndHandOut releases those still untaken.
 */
#include "core/kinematics.h"

#include <algorithm>
#include <functional>

std::int32_t TKinematics::Acquire()
{
    std::int32_t slot;
    if (next < handed.size()) {
        slot = handed[next++];
    } else if (!free_slots.empty()) {
        std::pop_heap(free_slots.begin(), free_slots.end(), std::greater<>());
        slot = free_slots.back();
        free_slots.pop_back();
    } else {
        slot = fresh++;
        // With one chunk, slot 1023 fits, while 1024 / 1024 = 1 calls for a second.
        if (slot / CHUNK >= static_cast<std::int32_t>(chunks.size())) {
            chunks.push_back(std::make_unique<Chunk>());
            free_slots.reserve(chunks.size() * CHUNK);
        }
    }
    // A reused slot still holds its last owner's values.
    Pos(slot) = TVector2();
    Vel(slot) = TVector2();
    return slot;
}

void TKinematics::Release(std::int32_t slot)
{
    free_slots.push_back(slot);
    std::push_heap(free_slots.begin(), free_slots.end(), std::greater<>());
}

bool TKinematics::HandOut(std::span<const std::int32_t> slots)
{
    if (InUse() != 0)
        return false;
    std::int32_t end = 0;  // past the highest slot given
    for (const std::int32_t slot : slots) {
        if (slot < 0)
            return false;
        end = std::max(end, slot + 1);
    }
    given.assign(static_cast<std::size_t>(end), 0);
    for (const std::int32_t slot : slots) {
        if (given[slot])
            return false;
        given[slot] = 1;
    }
    // Slots 2 and 0 give end = 3, so slot 1 goes on the heap and fresh starts at 3.
    fresh = end;
    while (Capacity() < fresh)
        chunks.push_back(std::make_unique<Chunk>());
    free_slots.reserve(static_cast<std::size_t>(Capacity()));
    // In ascending order, which is a heap with the lowest on top.
    free_slots.clear();
    for (std::int32_t slot = 0; slot < end; ++slot)
        if (!given[slot])
            free_slots.push_back(slot);
    handed.assign(slots.begin(), slots.end());
    next = 0;
    return true;
}

void TKinematics::EndHandOut()
{
    for (; next < handed.size(); ++next)
        Release(handed[next]);
    handed.clear();
    next = 0;
}
