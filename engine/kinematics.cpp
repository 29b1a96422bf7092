/*
 * Hands out and takes back numbered slots, each holding one position and one velocity, and grows
 * by a whole chunk when no freed slot is waiting.
 */
#include "engine/kinematics.h"

#include <algorithm>
#include <functional>

TKinematics& TKinematics::Instance()
{
    static TKinematics* const instance = new TKinematics();
    return *instance;
}

std::int32_t TKinematics::Acquire()
{
    std::int32_t slot;
    if (!free_slots.empty()) {
        // std::greater puts the smallest number on top: with 7, 3 and 5 free, pop_heap moves 3 to
        // the back.
        std::pop_heap(free_slots.begin(), free_slots.end(), std::greater<>());
        slot = free_slots.back();
        free_slots.pop_back();
    } else {
        slot = fresh++;
        if (slot / CHUNK >= static_cast<std::int32_t>(chunks.size())) {
            chunks.push_back(std::make_unique<Chunk>());
            free_slots.reserve(chunks.size() * CHUNK);
        }
    }
    Pos(slot) = TVektor();
    Vel(slot) = TVektor();
    return slot;
}

void TKinematics::Release(std::int32_t slot)
{
    free_slots.push_back(slot);
    std::push_heap(free_slots.begin(), free_slots.end(), std::greater<>());
}
