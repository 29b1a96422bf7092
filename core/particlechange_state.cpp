// How the changes, emitters and the touch test save themselves
// (game/snapshot): each writes its kind and then its fields, and a reading
// constructor takes them back in the same order.

#include "core/statewriter.h"
#include "core/particlechange.h"
#include "core/particleemitter.h"
#include "core/particlepairboolfunction.h"

#include <typeinfo>

void TChangeMove::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::MOVE);
}

void TChangeSpeedLimiter::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::SPEED_LIMIT);
    w.F64(sp_lim);
    w.F64(fr);
    w.F64(min_vel);
}

// Members are initialised in their order of declaration, whatever this list says, so reordering
// them in the class would change the order of reading.
TChangeSpeedLimiter::TChangeSpeedLimiter(TStateReader& r) : sp_lim(r.F64()), fr(r.F64()), min_vel(r.F64()) {}

void TChangeStayInBox::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::STAY_IN_BOX);
    w.F64(a);
    w.F64(b);
    w.F64(c);
    w.F64(d);
}

TChangeStayInBox::TChangeStayInBox(TStateReader& r) : a(r.F64()), b(r.F64()), c(r.F64()), d(r.F64()) {}

void TChangeGravity::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::GRAVITY);
    w.F64(kappa);
    w.F64(min_dist);
    w.Bool(direction);
    // Tells the reader whether a centre follows, as the vector is written only when there is one.
    w.Bool(pos.has_value());
    if (pos)
        w.Vector2(*pos);
}

TChangeGravity::TChangeGravity(TStateReader& r) : kappa(r.F64()), min_dist(r.F64()), direction(r.Bool())
{
    // Otherwise pos stays empty and Centre falls back on the sender's position at each use.
    if (r.Bool())
        pos = r.Vector2();
}

void TChangeFollowParticle::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::FOLLOW);
    // An absent par_follow is a valid state: Apply then follows the receiver's parent.
    w.Link(par_follow.get());
    w.Vector2(pos_diff);
    w.F64(scale);
}

TChangeFollowParticle::TChangeFollowParticle(TStateReader& r)
{
    // Takes the link itself and not a particle, because the target may not exist yet at this
    // point.
    r.Link(par_follow);
    pos_diff = r.Vector2();
    scale = r.F64();
}

void TChangeCollision::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::COLLISION);
}

void TChangeDamage::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::DAMAGE);
    w.I32(power);
    w.Bool(r);
    w.Bool(s);
}

TChangeDamage::TChangeDamage(TStateReader& in) : power(in.I32()), r(in.Bool()), s(in.Bool()) {}

void TChangeKill::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::KILL);
    w.Bool(kill_rec);
    w.Bool(kill_sen);
}

TChangeKill::TChangeKill(TStateReader& r) : kill_rec(r.Bool()), kill_sen(r.Bool()) {}

void TChangeColorDependOnHealth::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::COLOUR_BY_HEALTH);
    // Both colours, then the two health values: the same order in which the fields are declared
    // and the constructor below reads them.
    for (const std::int32_t v : {r1, g1, b1, r2, g2, b2, a1, a2})
        w.I32(v);
}

TChangeColorDependOnHealth::TChangeColorDependOnHealth(TStateReader& r)
    : r1(r.I32()), g1(r.I32()), b1(r.I32()), r2(r.I32()), g2(r.I32()), b2(r.I32()), a1(r.I32()), a2(r.I32())
{
}

void TChangeEmit::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::EMIT);
    // TChangeEmit has no reading constructor, so its emitter has to be rebuilt first and handed to
    // the ordinary one.
    emitter->Save(w);
}

void TParticleEmitter::Save(TStateWriter& w) const
{
    // The typeid test holds only for the base class itself; a subclass that inherits this Save
    // without overriding it passes false here.
    w.Plain(typeid(*this) == typeid(TParticleEmitter), TStateKind::EMITTER, "emitter");
    w.Group(g_into);
}

void TParticleEmitterBlood::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::BLOOD);
    w.Group(g_into);
}

// The group is the only field, and it belongs to the base class.
TParticleEmitterBlood::TParticleEmitterBlood(TStateReader& r) : TParticleEmitter(r.Group()) {}

void TBoolCollision::Save(TStateWriter& w) const
{
    w.Kind(TStateKind::TOUCHING);
}
