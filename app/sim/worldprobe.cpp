/*
 * Takes both counts afresh from the world's own lists on every call and keeps nothing between
 * calls.
 */
#include "app/sim/worldprobe.h"

#include "core/particleworld.h"
#include "game/world.h"
#include "core/particlechange.h"

std::int32_t ParticleCount(const TGameState& game)
{
    return game.world ? game.world->GetParticleDelList().Size() : 0;
}

std::int32_t LiveBlasts(const TGameState& game)
{
    if (!game.world)
        return 0;
    std::int32_t blasts = 0;
    const DL_RULE& rules = game.world->Rules();
    for (auto* p = rules.First(); p; DL_RULE::Next(p)) {
        TRule* rule = DL_RULE::GetElement(p);
        const DL_CHANGE* changes = rule->Changes();
        // Only the first change decides: a TChangeGravity later in the list is not noticed, and a
        // null or empty list is ruled out before GetElement.
        if (!rule->IsDead() && changes && changes->First() &&
            dynamic_cast<const TChangeGravity*>(DL_CHANGE::GetElement(changes->First())))
            ++blasts;
    }
    return blasts;
}
