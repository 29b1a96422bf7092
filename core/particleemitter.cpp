/*
 * Creates blood drops and hands them to the group g_into. The base emitter creates nothing; the
 * blood emitter sprays small drops from par2's position, then may tie one large drop to par1.
 */
#include "core/particleemitter.h"

#include "core/worldcontext.h"
#include "core/particlechange.h"

TParticle* TParticleEmitter::Emit(TParticle*, TParticle*)
{
    return nullptr;
}

namespace {

std::unique_ptr<TParticle> Drop(TWorldContext& world, const TVector2& at, std::int32_t radius)
{
    auto drop = std::make_unique<TParticle>(world, at.x, at.y, std::make_unique<TPatternCircle>(radius));
    drop->pattern->inards = RGBToColor(255, 0, 0);
    return drop;
}

} // namespace

TParticle* TParticleEmitterBlood::Emit(TParticle* par1, TParticle* par2)
{
    if (!par1 || !par2 || !par1->flags.Has(TParticleFlags::HAS_BLOOD))
        return nullptr;

    TWorldContext& world = par1->Context();
    // Health 30 gives n = 9 and, as the loop includes n, ten drops; health 130 gives n = -1 and
    // none.
    const std::int32_t n = (100 - par1->health) / 10 + 2;
    for (std::int32_t i = 0; i <= n; ++i) {
        auto drop = Drop(world, par2->pos, 2);
        drop->health = world.random.Random(10) + 3;
        drop->col_index = 0;
        drop->vel.Move_Polar_Random(world.random, 150.0, 1000.0);
        g_into->AddParticle(std::move(drop));
    }

    // n is 2 or less while health is above 90, so no large drop appears then and no random number
    // is drawn.
    if (n <= 2 || world.random.Random(n) <= 1)
        return nullptr;

    // The large drop sits on the wound, where the hit came from, and rides
    // along with the wounded particle.
    const TVector2 offset(par2->pos.x - par1->pos.x, par2->pos.y - par1->pos.y);
    auto drop = Drop(world, par1->pos, 3);
    drop->parent = par1;
    drop->health = 400;
    // Scale 0 with no particle given pins the drop to its parent plus offset; once the parent link
    // is cleared, the rule does nothing.
    drop->AddRule(
        std::make_unique<TRule>(nullptr, nullptr, std::make_unique<TChangeFollowParticle>(offset, 0.0, nullptr)));
    return g_into->AddParticle(std::move(drop));
}
