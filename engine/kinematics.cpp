#include "engine/kinematics.h"

TKinematics& TKinematics::Instance()
{
    static TKinematics* const instance = new TKinematics();
    return *instance;
}

std::int32_t TKinematics::Acquire()
{
    std::int32_t slot;
    if (!free_slots.empty()) {
        slot = free_slots.top();
        free_slots.pop();
    } else {
        slot = fresh++;
        if (slot / CHUNK >= static_cast<std::int32_t>(chunks.size()))
            chunks.push_back(std::make_unique<Chunk>());
    }
    Pos(slot) = TVektor();
    Vel(slot) = TVektor();
    return slot;
}

void TKinematics::Release(std::int32_t slot)
{
    free_slots.push(slot);
}
