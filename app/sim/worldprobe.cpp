#include "app/sim/worldprobe.h"

#include "core/particleworld.h"
#include "game/world.h"
#include "core/particlechange.h"

std::int32_t ParticleCount()
{
    return OpenGame().world ? OpenGame().world->GetParticleDelList().Size() : 0;
}

std::int32_t LiveBlasts()
{
    if (!OpenGame().world)
        return 0;
    std::int32_t blasts = 0;
    const DL_RULE& rules = OpenGame().world->Rules();
    for (auto* p = rules.First(); p; DL_RULE::Next(p)) {
        TRule* rule = DL_RULE::GetElement(p);
        const DL_CHANGE* changes = rule->Changes();
        if (!rule->IsDead() && changes && changes->First() &&
            dynamic_cast<const TChangeGravity*>(DL_CHANGE::GetElement(changes->First())))
            ++blasts;
    }
    return blasts;
}
