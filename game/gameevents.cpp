#include "game/gameevents.h"

namespace {
// Keeps its room from tick to tick, so that a tick allocates nothing for it.
std::vector<TGameEvent> events;
} // namespace

void PostEvent(const TGameEvent& event)
{
    events.push_back(event);
}

const std::vector<TGameEvent>& TickEvents()
{
    return events;
}

void ClearTickEvents()
{
    events.clear();
    events.reserve(256);
}
