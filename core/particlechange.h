#pragma once
// The changes that act on particles: motion, the answer to a collision,
// damage, kill, colour and emission.
//
// Apply(receiver, sender, time_diff): the receiver is the particle acted on,
// the sender the particle whose rule runs (absent for a rule without
// selector), time_diff the seconds of game time of the step.
//
// Save writes a change's kind and fields (game/snapshot); a change with
// fields reads them back in its TStateReader constructor.

#include "core/particle.h"
#include "core/particlelink.h"
#include "core/vector2.h"
#include "core/particleemitter.h"
#include "core/allpartnerschange.h"
#include "core/change.h"

#include <cstdint>
#include <memory>
#include <optional>

class TStateReader;
class TStateWriter;

// Moves the particle by vek x time_diff, unless it is static. The only place
// where the STATIC flag is honoured.
void ParticleMoveBy(TParticle* par, const TVector2& vek, double time_diff);

// Explicit Euler: the receiver moves by its velocity.
class TChangeMove : public TChange {
public:
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;
    bool Local() const override { return true; }
    void ApplyToEach(std::span<TParticle* const> receivers, double time_diff) override;
};

// Caps the receiver's speed, stops it below a minimum and applies friction.
class TChangeSpeedLimiter : public TChange {
public:
    TChangeSpeedLimiter(double speed_limit, double friction, double min_velocity)
        : sp_lim(speed_limit), fr(friction), min_vel(min_velocity)
    {
    }
    explicit TChangeSpeedLimiter(TStateReader& r);
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;
    bool Local() const override { return true; }
    void ApplyToEach(std::span<TParticle* const> receivers, double time_diff) override;

private:
    double sp_lim;
    double fr;
    double min_vel;
};

// Reflects the receiver's centre at the edges of the box x1..x2, y1..y2.
class TChangeStayInBox : public TChange {
public:
    TChangeStayInBox(double x1, double y1, double x2, double y2) : a(x1), b(y1), c(x2), d(y2) {}
    explicit TChangeStayInBox(TStateReader& r);
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;
    bool Local() const override { return true; }
    void ApplyToEach(std::span<TParticle* const> receivers, double time_diff) override;

private:
    double a, b, c, d;
};

// Pulls (or pushes) the receiver towards a centre with kappa x the sender's
// weight / max(distance, min_dist)^2 per second (the force law of
// core/sweep.h). Without a fixed centre the sender's position is the
// centre.
class TChangeGravity : public TChange, public TAllPartnersChange {
public:
    TChangeGravity(double power, double minimal_distance, std::optional<TVector2> position, bool positive)
        : kappa(power), min_dist(minimal_distance), direction(positive), pos(position)
    {
    }
    explicit TChangeGravity(TStateReader& r);
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;
    // Every partner at once, as plain arrays: the all-pairs blast of an
    // ending bullet is the game's heaviest rule.
    TAllPartnersChange* AllPartners() override { return this; }
    // Gravity rules with the same centre and smallest distance (the blasts
    // of several bullets) share the geometry of each pair.
    bool SweepsWith(const TAllPartnersChange& other) const override;
    void ApplyToAllTogether(std::span<TAllPartnersChange* const> changes, const TSlotMask& partners,
                            TParticle* sender, double time_diff) override;

private:
    TVector2 Centre(const TParticle* sender) const { return pos ? *pos : sender->pos; }
    double Sign() const { return direction ? 1.0 : -1.0; }

    double kappa;
    double min_dist;
    bool direction;
    std::optional<TVector2> pos;
};

// Keeps the receiver at an offset from a particle: rigidly when scale is 0,
// otherwise pulled towards the offset point at scale per second. Without a
// particle of its own it follows the receiver's parent.
class TChangeFollowParticle : public TChange {
public:
    TChangeFollowParticle(const TVector2& position_diff, double acc_scale, TParticle* particle_follow)
        : par_follow(particle_follow), pos_diff(position_diff), scale(acc_scale)
    {
    }
    // The particle followed is tied once every particle is back.
    explicit TChangeFollowParticle(TStateReader& r);
    void Save(TStateWriter& w) const override;
    void Evaluate() override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;

private:
    TParticleLink par_follow;
    TVector2 pos_diff;
    double scale;
};

// The answer to a collision: the two particles exchange velocities and are
// pushed apart along their new velocities.
class TChangeCollision : public TChange {
public:
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;
};

// Takes power health from the receiver and/or the sender.
class TChangeDamage : public TChange {
public:
    TChangeDamage(std::int32_t x, bool hurt_rec, bool hurt_sen) : power(x), r(hurt_rec), s(hurt_sen) {}
    explicit TChangeDamage(TStateReader& in);
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;

private:
    std::int32_t power;
    bool r;
    bool s;
};

// Kills the receiver and/or the sender.
class TChangeKill : public TChange {
public:
    TChangeKill(bool kill_receiver, bool kill_sender) : kill_rec(kill_receiver), kill_sen(kill_sender) {}
    explicit TChangeKill(TStateReader& r);
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;

private:
    bool kill_rec;
    bool kill_sen;
};

// Tints the receiver's fill linearly by its health: (r1, g1, b1) at health
// from, (r2, g2, b2) at health til, extrapolated beyond, each component
// wrapped to its low 8 bits.
class TChangeColorDependOnHealth : public TChange {
public:
    TChangeColorDependOnHealth(std::int32_t red1, std::int32_t green1, std::int32_t blue1, std::int32_t red2,
                               std::int32_t green2, std::int32_t blue2, std::int32_t from, std::int32_t til)
        : r1(red1), g1(green1), b1(blue1), r2(red2), g2(green2), b2(blue2), a1(from), a2(til)
    {
    }
    explicit TChangeColorDependOnHealth(TStateReader& r);
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;

private:
    std::int32_t r1, g1, b1;
    std::int32_t r2, g2, b2;
    std::int32_t a1, a2;
};

// Triggers an emitter with the receiver as the particle hit and the sender
// as its cause. The change owns its emitter.
class TChangeEmit : public TChange {
public:
    explicit TChangeEmit(std::unique_ptr<TParticleEmitter> particle_emitter) : emitter(std::move(particle_emitter)) {}
    // Its kind, then its emitter's.
    void Save(TStateWriter& w) const override;
    void Apply(TParticle* receiver, TParticle* sender, double time_diff) override;

private:
    std::unique_ptr<TParticleEmitter> emitter;
};
