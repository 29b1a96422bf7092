// Life and looks: collision answer, damage, kill, colour and emission.

#include "core/particlechange.h"
#include "core/particlepairboolfunction.h"

#include <utility>

void TChangeCollision::Apply(TParticle* receiver, TParticle* sender, double)
{
    std::swap(receiver->vel, sender->vel);
    MoveParticlesTillNoCollision(receiver, sender);
}

void TChangeDamage::Apply(TParticle* receiver, TParticle* sender, double)
{
    if (r)
        receiver->HurtMe(power);
    if (s)
        sender->HurtMe(power);
}

void TChangeKill::Apply(TParticle* receiver, TParticle* sender, double)
{
    if (kill_rec)
        receiver->KillMe();
    if (kill_sen)
        sender->KillMe();
}

namespace {

// c2 + (c1 - c2) * (h - a2) / (a1 - a2) in wrapping 32-bit arithmetic,
// division truncating toward zero, reduced to the low 8 bits.
std::int32_t Interpolate(std::int32_t c1, std::int32_t c2, std::int32_t h, std::int32_t a1, std::int32_t a2)
{
    const auto product = static_cast<std::int32_t>(std::int64_t{c1 - c2} * (std::int64_t{h} - a2));
    const auto quotient = static_cast<std::int32_t>(std::int64_t{product} / (std::int64_t{a1} - a2));
    return static_cast<std::int32_t>(std::int64_t{c2} + quotient) & 0xFF;
}

} // namespace

void TChangeColorDependOnHealth::Apply(TParticle* receiver, TParticle*, double)
{
    if (!receiver->pattern || a1 == a2)
        return;
    const std::int32_t h = receiver->health;
    receiver->pattern->inards =
        RGBToColor(Interpolate(r1, r2, h, a1, a2), Interpolate(g1, g2, h, a1, a2), Interpolate(b1, b2, h, a1, a2));
}

void TChangeEmit::Apply(TParticle* receiver, TParticle* sender, double)
{
    emitter->Emit(receiver, sender);
}
