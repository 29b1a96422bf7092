/*
 * Routes posted events through one unowned global pointer; clear it before destroying the sink.
 */
#include "audio/sound.h"

namespace {
TSoundSink* current = nullptr;
}

void SetSoundSink(TSoundSink* sink)
{
    current = sink;
}

void PostSound(const TSoundEvent& event)
{
    if (current)
        current->Post(event);
}
