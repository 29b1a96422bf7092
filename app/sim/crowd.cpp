#include "app/sim/crowd.h"

#include "game/bullet.h"
#include "game/world.h"
#include "app/sim/worldprobe.h"

#include <array>

void TopUpCrowd(TGameState& game, std::int32_t target, TScriptRandom& random)
{
    static constexpr std::array<TColor, 4> kFire = {RGBToColor(255, 190, 30), RGBToColor(240, 120, 20),
                                                    RGBToColor(200, 60, 10), RGBToColor(120, 40, 20)};
    for (std::int32_t n = ParticleCount(game); n < target; ++n) {
        // One draw a statement: a compiler evaluates the arguments of a call
        // in an order of its own.
        const std::int32_t x = random.Below(ARENA_WIDTH);
        const std::int32_t y = random.Below(ARENA_HEIGHT);
        const std::int32_t r = random.Between(2, 3);
        auto par = std::make_unique<TParticle>(game.context, x, y, std::make_unique<TPatternCircle>(r));
        const std::int32_t vx = random.Between(-120, 120);
        const std::int32_t vy = random.Between(-120, 120);
        par->vel = TVector2(vx, vy);
        // Burns out only after the longest run; dies when it hits someone.
        par->health = 1000000;
        par->col_index = 0;
        par->weight = 0.2;
        par->pattern->inards = kFire[random.Below(4)];
        game.shots->AddParticle(std::move(par));
    }
}

void EndOldestBullet(TGameState& game)
{
    const DL_PARTICLE& flying = game.shots->GetParticleDelList();
    for (auto* p = flying.First(); p; DL_PARTICLE::Next(p)) {
        TParticle* par = DL_PARTICLE::GetElement(p);
        if (!par->IsDead() && dynamic_cast<TBullet*>(par)) {
            par->KillMe();
            return;
        }
    }
}
