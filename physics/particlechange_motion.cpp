// Motion: moving, speed limit and friction, the arena walls, gravity and
// following.

#include "physics/particlechange.h"

#include "engine/kinematics.h"
#include "engine/sweep.h"
#include "physics/gravitysweep.h"
#include "physics/sweepshares.h"

#include <algorithm>
#include <array>
#include <cassert>

// A static particle keeps its place, but its velocity is left as it is.
void ParticleMoveBy(TParticle* par, const TVektor& vek, double time_diff)
{
    if (par->flags.Has(TParticleFlags::STATIC))
        return;
    par->pos.Move(vek, time_diff);
}

void TChangeMove::Apply(TParticle* receiver, TParticle*, double time_diff)
{
    ParticleMoveBy(receiver, receiver->vel, time_diff);
}

void TChangeSpeedLimiter::Apply(TParticle* receiver, TParticle*, double time_diff)
{
    // The speed is measured once: the minimum test sees the speed from
    // before the cap.
    const double s = receiver->vel.Size();
    if (s > sp_lim)
        receiver->vel.Scale_To(sp_lim);
    // With sp_lim 3 and min_vel 4, a speed of 5 is capped to 3 and not stopped, since 5 is what is
    // tested here.
    if (s < min_vel)
        receiver->vel = TVektor(0.0, 0.0);
    // An fr outside this range means no friction. With fr 0.5 and time_diff 0.1 the velocity is
    // multiplied by 0.95; a time_diff from 0 to 1 keeps the factor from turning negative.
    if (fr > 0.0 && fr <= 1.0)
        receiver->vel.Scale(1.0 - fr * time_diff);
}

void TChangeStayInBox::Apply(TParticle* receiver, TParticle*, double)
{
    TVektor& pos = receiver->pos;
    TVektor& vel = receiver->vel;
    // The overshoot is mirrored at the wall rather than cut off: with a = 0, x = -3 becomes 3 and
    // the velocity turns round. A particle exactly on the wall is left alone.
    if (pos.x < a) {
        pos.x = 2 * a - pos.x;
        vel.x = -vel.x;
    }
    if (pos.y < b) {
        pos.y = 2 * b - pos.y;
        vel.y = -vel.y;
    }
    // Tested on the x already mirrored at a: between 0 and 10, x = -12 becomes 12 and then 8, and
    // the velocity, turned twice, keeps its sign.
    if (pos.x > c) {
        pos.x = 2 * c - pos.x;
        vel.x = -vel.x;
    }
    if (pos.y > d) {
        pos.y = 2 * d - pos.y;
        vel.y = -vel.y;
    }
}

// Changes the velocity only. The formula is the one the sweep uses, so a change to either must be
// made in both.
void TChangeGravity::Apply(TParticle* receiver, TParticle* sender, double time_diff)
{
    const TVektor centre = Centre(sender);
    const TPull geometry =
        GravityGeometry(centre.x - receiver->pos.x, centre.y - receiver->pos.y, sender->weight, min_dist);
    const TPull pull = GravityStrength(geometry, kappa, time_diff, Sign());
    receiver->vel.Move(pull.x, pull.y);
}

namespace {

// Sweeps the gravity rules of passes over the slots [first, end): the
// geometry of each chunk's part once, then each rule's pull in turn.
void SweepSlots(std::span<const TGravityPass> passes, const TSlotMask& partners, std::int32_t sender_slot,
                std::int32_t first, std::int32_t end)
{
    // One per thread: the shares of a sweep run at once.
    thread_local std::array<double, TKinematics::CHUNK> gx, gy;
    TKinematics& k = TKinematics::Instance();
    while (first < end) {
        // The range may begin or end inside a chunk. If CHUNK were 64, slots 100 to 199 would be
        // taken as 28, 64 and 8.
        const std::int32_t offset = first % TKinematics::CHUNK;
        const std::int32_t count = std::min(TKinematics::CHUNK - offset, end - first);
        TKinematics::Chunk& chunk = k.ChunkAt(first / TKinematics::CHUNK);
        // passes must not be empty. The first stands for all here, because they share centre,
        // weight and min_dist.
        GravityGeometryChunk(chunk.pos + offset, count, passes[0], gx.data(), gy.data());
        // partners is indexed by slot, but the skipped index counts from first: sender slot 130 is
        // 2 when first is 128, and matches nothing in a part that does not hold it.
        for (const TGravityPass& g : passes)
            GravityAddChunk(gx.data(), gy.data(), chunk.vel + offset, partners.data() + first, count,
                            sender_slot - first, g);
        first += count;
    }
}

} // namespace

// Compares just what the shared geometry depends on; kappa and sign may differ, as they are
// applied rule by rule. Two changes without a pos agree, since they are swept with the same
// sender.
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
    // passes has a fixed size, and a build without asserts does not check it, so the caller must
    // keep to the limit.
    assert(changes.size() <= SWEEP_RUN_MAX);
    const TVektor centre = Centre(sender);
    std::array<TGravityPass, SWEEP_RUN_MAX> passes;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Only gravity changes sweep with this one (SweepsWith).
        assert(dynamic_cast<const TChangeGravity*>(changes[i]));
        const auto& each = static_cast<const TChangeGravity&>(*changes[i]);
        passes[i] = {centre.x, centre.y, sender->weight, each.kappa, min_dist, time_diff, each.Sign()};
    }
    const std::span<const TGravityPass> run(passes.data(), changes.size());
    // The shares use run, partners and the local passes by reference, so they must be finished
    // before this returns. They must not overlap either, or a slot would be pulled twice.
    SweepInShares(static_cast<std::int32_t>(partners.size()), [&](std::int32_t first, std::int32_t end) {
        SweepSlots(run, partners, sender->Slot(), first, end);
    });
}

// Once a dead target is dropped, Apply follows the receiver's parent instead.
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
    // A scale of exactly 0 places the receiver at the target plus pos_diff at once and leaves its
    // velocity unchanged.
    if (scale == 0.0) {
        receiver->pos = TVektor(target->pos.x + pos_diff.x, target->pos.y + pos_diff.y);
        return;
    }
    // Otherwise the gap is added to the velocity in proportion: target x 10, pos_diff 2 and
    // receiver x 4 leave a gap of 8, which at scale 0.5 and time_diff 0.1 adds 0.4.
    TVektor v(target->pos.x + pos_diff.x - receiver->pos.x, target->pos.y + pos_diff.y - receiver->pos.y);
    v.Scale(time_diff * scale);
    receiver->vel.Move(v);
}
