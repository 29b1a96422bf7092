// Motion: moving, speed limit and friction, the arena walls, gravity and
// following.

#include "physics/particlechange.h"

#include "engine/kinematics.h"
#include "engine/sweep.h"
#include "physics/gravitysweep.h"

#include <algorithm>
#include <array>
#include <cassert>

void ParticleMoveBy(TParticle* par, const TVektor& vek, double time_diff)
{
    if (par->flags.Has(TParticleFlags::STATIC))
        return;
    par->pos.Move(vek, time_diff);
}

// The bodies of the local changes, shared by Apply and the one-pass
// ApplyToEach.

void TChangeMove::Apply(TParticle* receiver, TParticle*, double time_diff)
{
    ParticleMoveBy(receiver, receiver->vel, time_diff);
}

void TChangeMove::ApplyToEach(std::span<TParticle* const> receivers, double time_diff)
{
    for (TParticle* receiver : receivers)
        ParticleMoveBy(receiver, receiver->vel, time_diff);
}

void TChangeSpeedLimiter::Limit(TVektor& vel, double time_diff) const
{
    // The speed is measured once: the minimum test sees the speed from
    // before the cap.
    const double s = vel.Size();
    if (s > sp_lim)
        vel.Scale_To(sp_lim);
    if (s < min_vel)
        vel = TVektor(0.0, 0.0);
    if (fr > 0.0 && fr <= 1.0)
        vel.Scale(1.0 - fr * time_diff);
}

void TChangeSpeedLimiter::Apply(TParticle* receiver, TParticle*, double time_diff)
{
    Limit(receiver->vel, time_diff);
}

void TChangeSpeedLimiter::ApplyToEach(std::span<TParticle* const> receivers, double time_diff)
{
    for (TParticle* receiver : receivers)
        Limit(receiver->vel, time_diff);
}

void TChangeStayInBox::Reflect(TVektor& pos, TVektor& vel) const
{
    if (pos.x < a) {
        pos.x = 2 * a - pos.x;
        vel.x = -vel.x;
    }
    if (pos.y < b) {
        pos.y = 2 * b - pos.y;
        vel.y = -vel.y;
    }
    if (pos.x > c) {
        pos.x = 2 * c - pos.x;
        vel.x = -vel.x;
    }
    if (pos.y > d) {
        pos.y = 2 * d - pos.y;
        vel.y = -vel.y;
    }
}

void TChangeStayInBox::Apply(TParticle* receiver, TParticle*, double)
{
    Reflect(receiver->pos, receiver->vel);
}

void TChangeStayInBox::ApplyToEach(std::span<TParticle* const> receivers, double)
{
    for (TParticle* receiver : receivers)
        Reflect(receiver->pos, receiver->vel);
}

void TChangeGravity::Apply(TParticle* receiver, TParticle* sender, double time_diff)
{
    const TVektor centre = Centre(sender);
    const TPull geometry =
        GravityGeometry(centre.x - receiver->pos.x, centre.y - receiver->pos.y, sender->weight, min_dist);
    const TPull pull = GravityStrength(geometry, kappa, time_diff, Sign());
    receiver->vel.Move(pull.x, pull.y);
}

namespace {

// Runs sweep(chunk, first slot, slot count) over every chunk the partners
// reach. The mask is padded to whole vectors, so no chunk has a scalar tail.
template <class Sweep>
void ForEachChunk(const TSlotMask& partners, Sweep&& sweep)
{
    TKinematics& k = TKinematics::Instance();
    const auto slots = static_cast<std::int32_t>(partners.size());
    for (std::int32_t base = 0; base < slots; base += TKinematics::CHUNK)
        sweep(k.ChunkAt(base / TKinematics::CHUNK), base, std::min(TKinematics::CHUNK, slots - base));
}

} // namespace

bool TChangeGravity::SweepsWith(const TAllPartnersChange& other) const
{
    const auto* g = dynamic_cast<const TChangeGravity*>(&other);
    if (!g || g->min_dist != min_dist || g->pos.has_value() != pos.has_value())
        return false;
    return !pos || pos->Same(*g->pos);
}

void TChangeGravity::ApplyToAllTogether(std::span<TAllPartnersChange* const> changes, const TSlotMask& partners,
                                        TParticle* sender, double time_diff)
{
    const TVektor centre = Centre(sender);
    const TGravityPass geometry{centre.x, centre.y, sender->weight, kappa, min_dist, time_diff, 1.0};
    static std::array<double, TKinematics::CHUNK> gx, gy;
    ForEachChunk(partners, [&](TKinematics::Chunk& chunk, std::int32_t base, std::int32_t count) {
        GravityGeometryChunk(chunk.pos, count, geometry, gx.data(), gy.data());
        for (TAllPartnersChange* c : changes) {
            // Only gravity changes sweep with this one (SweepsWith).
            assert(dynamic_cast<const TChangeGravity*>(c));
            const auto& each = static_cast<const TChangeGravity&>(*c);
            TGravityPass g = geometry;
            g.kappa = each.kappa;
            g.sign = each.Sign();
            GravityAddChunk(gx.data(), gy.data(), chunk.vel, partners.data() + base, count, sender->Slot() - base, g);
        }
    });
}

void TChangeFollowParticle::Evaluate()
{
    if (par_follow && par_follow->IsDead())
        par_follow = nullptr;
}

void TChangeFollowParticle::Apply(TParticle* receiver, TParticle*, double time_diff)
{
    const TParticle* target = par_follow ? par_follow.get() : receiver->parent.get();
    if (!target)
        return;
    if (scale == 0.0) {
        receiver->pos = TVektor(target->pos.x + pos_diff.x, target->pos.y + pos_diff.y);
        return;
    }
    TVektor v(target->pos.x + pos_diff.x - receiver->pos.x, target->pos.y + pos_diff.y - receiver->pos.y);
    v.Scale(time_diff * scale);
    receiver->vel.Move(v);
}
