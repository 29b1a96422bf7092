// Motion: moving, speed limit and friction, the arena walls, gravity and
// following.

#include "core/particlechange.h"

#include "core/kinematics.h"
#include "core/sweep.h"
#include "core/gravitysweep.h"
#include "core/sweepshares.h"
#include "core/worldcontext.h"

#include <algorithm>
#include <array>
#include <cassert>

void ParticleMoveBy(TParticle* par, const TVector2& vek, double time_diff)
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

namespace {

// The limiter's law on one velocity. The speed is measured once: the minimum
// test sees the speed from before the cap.
inline void Limit(TVector2& vel, double limit, double friction, double min_speed, double time_diff)
{
    const double s = vel.Size();
    if (s > limit)
        vel.Scale_To(limit);
    if (s < min_speed)
        vel = TVector2(0.0, 0.0);
    if (friction > 0.0 && friction <= 1.0)
        vel.Scale(1.0 - friction * time_diff);
}

// The box's law on one particle: four tests in order, each on what the last
// left.
inline void Reflect(TVector2& pos, TVector2& vel, double x1, double y1, double x2, double y2)
{
    if (pos.x < x1) {
        pos.x = 2 * x1 - pos.x;
        vel.x = -vel.x;
    }
    if (pos.y < y1) {
        pos.y = 2 * y1 - pos.y;
        vel.y = -vel.y;
    }
    if (pos.x > x2) {
        pos.x = 2 * x2 - pos.x;
        vel.x = -vel.x;
    }
    if (pos.y > y2) {
        pos.y = 2 * y2 - pos.y;
        vel.y = -vel.y;
    }
}

} // namespace

// The passes copy the change's numbers first: a velocity written through a
// reference could, for all the compiler knows, be one of them.

void TChangeSpeedLimiter::Apply(TParticle* receiver, TParticle*, double time_diff)
{
    Limit(receiver->vel, sp_lim, fr, min_vel, time_diff);
}

void TChangeSpeedLimiter::ApplyToEach(std::span<TParticle* const> receivers, double time_diff)
{
    const double limit = sp_lim, friction = fr, min_speed = min_vel;
    for (TParticle* receiver : receivers)
        Limit(receiver->vel, limit, friction, min_speed, time_diff);
}

void TChangeStayInBox::Apply(TParticle* receiver, TParticle*, double)
{
    Reflect(receiver->pos, receiver->vel, a, b, c, d);
}

void TChangeStayInBox::ApplyToEach(std::span<TParticle* const> receivers, double)
{
    const double x1 = a, y1 = b, x2 = c, y2 = d;
    for (TParticle* receiver : receivers)
        Reflect(receiver->pos, receiver->vel, x1, y1, x2, y2);
}

void TChangeGravity::Apply(TParticle* receiver, TParticle* sender, double time_diff)
{
    const TVector2 centre = Centre(sender);
    const TPull geometry =
        GravityGeometry(centre.x - receiver->pos.x, centre.y - receiver->pos.y, sender->weight, min_dist);
    const TPull pull = GravityStrength(geometry, kappa, time_diff, Sign());
    receiver->vel.Move(pull.x, pull.y);
}

namespace {

// Sweeps the gravity rules of passes over the slots [first, end), on the
// vector unit given: the geometry of each chunk's part once, then each
// rule's pull in turn.
void SweepSlots(TKinematics& k, TVectorUnit unit, std::span<const TGravityPass> passes, const TSlotMask& partners,
                std::int32_t sender_slot, std::int32_t first, std::int32_t end)
{
    // The shares of a sweep run at once, each with room of its own.
    std::array<double, TKinematics::CHUNK> gx, gy;
    while (first < end) {
        const std::int32_t offset = first % TKinematics::CHUNK;
        const std::int32_t count = std::min(TKinematics::CHUNK - offset, end - first);
        TKinematics::Chunk& chunk = k.ChunkAt(first / TKinematics::CHUNK);
        GravityGeometryChunk(chunk.pos + offset, count, passes[0], gx.data(), gy.data(), unit);
        for (const TGravityPass& g : passes)
            GravityAddChunk(gx.data(), gy.data(), chunk.vel + offset, partners.data() + first, count,
                            sender_slot - first, g, unit);
        first += count;
    }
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
    assert(changes.size() <= SWEEP_RUN_MAX);
    const TVector2 centre = Centre(sender);
    std::array<TGravityPass, SWEEP_RUN_MAX> passes;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Only gravity changes sweep with this one (SweepsWith).
        assert(dynamic_cast<const TChangeGravity*>(changes[i]));
        const auto& each = static_cast<const TChangeGravity&>(*changes[i]);
        passes[i] = {centre.x, centre.y, sender->weight, each.kappa, min_dist, time_diff, each.Sign()};
    }
    const std::span<const TGravityPass> run(passes.data(), changes.size());
    TWorldContext& context = sender->Context();
    TSweepSettings& settings = context.sweeps;
    SweepInShares(
        settings, static_cast<std::int32_t>(partners.size()),
        [&](std::int32_t first, std::int32_t end) {
            SweepSlots(context.kinematics, settings.unit, run, partners, sender->Slot(), first, end);
        },
        static_cast<std::int32_t>(run.size()));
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
        receiver->pos = TVector2(target->pos.x + pos_diff.x, target->pos.y + pos_diff.y);
        return;
    }
    TVector2 v(target->pos.x + pos_diff.x - receiver->pos.x, target->pos.y + pos_diff.y - receiver->pos.y);
    v.Scale(time_diff * scale);
    receiver->vel.Move(v);
}
