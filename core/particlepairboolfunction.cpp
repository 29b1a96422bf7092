/*
 * Decides whether two particles touch and moves touching ones apart. CollideParticles first rules
 * pairs out by missing shape or collision index, then picks the overload for their shapes. The
 * overloads take the shape with the higher id first, so some mixed pairs are passed with shapes
 * and positions swapped together.
 */
#include "core/particlepairboolfunction.h"

bool Collision(const TPatternPoint&, const TPatternPoint&, const TVector2& p1, const TVector2& p2)
{
    return p1.Same(p2);
}

bool Collision(const TPatternCircle& s1, const TPatternPoint&, const TVector2& p1, const TVector2& p2)
{
    return p1.Dist(p2) <= s1.r;
}

bool Collision(const TPatternRectangle& s1, const TPatternPoint&, const TVector2& p1, const TVector2& p2)
{
    return s1.IsIn(p2.x, p2.y, p1.x, p1.y);
}

bool Collision(const TPatternCircle& s1, const TPatternCircle& s2, const TVector2& p1, const TVector2& p2)
{
    return p1.Dist(p2) <= s1.r + s2.r;
}

bool Collision(const TPatternRectangle& s1, const TPatternCircle& s2, const TVector2& p1, const TVector2& p2)
{
    // The rectangle grown by the radius across and along, then the corners.
    const TPatternRectangle help1(s1.w + 2 * s2.r, s1.h);
    // A 10 x 4 rectangle and radius 3 give 16 x 4 and 10 x 10; only the rounded corners remain for
    // the distance tests below.
    const TPatternRectangle help2(s1.w, s1.h + 2 * s2.r);
    if (help1.IsIn(p2.x, p2.y, p1.x, p1.y) || help2.IsIn(p2.x, p2.y, p1.x, p1.y))
        return true;
    const double corners[4][2] = {
        {p1.x + s1.Left(), p1.y + s1.Top()},
        {p1.x + s1.Right(), p1.y + s1.Bottom()},
        {p1.x + s1.Right(), p1.y + s1.Top()},
        {p1.x + s1.Left(), p1.y + s1.Bottom()},
    };
    for (const auto& corner : corners)
        if (p2.Dist(corner[0], corner[1]) <= s2.r)
            return true;
    return false;
}

bool Collision(const TPatternRectangle& s1, const TPatternRectangle& s2, const TVector2& p1, const TVector2& p2)
{
    // Strict comparisons: rectangles that merely share an edge do not collide, whereas circles
    // exactly the sum of their radii apart do.
    return p2.x + s2.Right() > p1.x + s1.Left() && p1.x + s1.Right() > p2.x + s2.Left() &&
           p2.y + s2.Bottom() > p1.y + s1.Top() && p1.y + s1.Bottom() > p2.y + s2.Top();
}

namespace {

enum ShapeId { kPoint = 1, kCircle = 2, kRectangle = 3 };

// The cast is unchecked, so a pattern whose ID() is 1, 2 or 3 must really be of the matching
// class.
template <class S>
const S& As(const TPattern& s)
{
    return static_cast<const S&>(s);
}

} // namespace

bool CollideParticles(const TParticle* par1, const TParticle* par2)
{
    const TPattern* s1 = par1->pattern.get();
    const TPattern* s2 = par2->pattern.get();
    if (!s1 || !s2)
        return false;
    // One particle with an index of 2 or more is enough for the pair to be tested.
    if (par1->col_index <= 1 && par2->col_index <= 1)
        return false;
    const std::int32_t id1 = s1->ID();
    const std::int32_t id2 = s2->ID();
    if (id1 < kPoint || id1 > kRectangle || id2 < kPoint || id2 > kRectangle)
        return true;  // a shape without geometry
    const TVector2& p1 = par1->pos;
    const TVector2& p2 = par2->pos;
    // With ids from 1 to 3 each ordered pair has its own key: circle and rectangle give 11,
    // rectangle and circle 14.
    switch (id1 * 4 + id2) {
    case kPoint * 4 + kPoint:
        return Collision(As<TPatternPoint>(*s1), As<TPatternPoint>(*s2), p1, p2);
    case kPoint * 4 + kCircle:
        return Collision(As<TPatternCircle>(*s2), As<TPatternPoint>(*s1), p2, p1);
    case kPoint * 4 + kRectangle:
        return Collision(As<TPatternRectangle>(*s2), As<TPatternPoint>(*s1), p2, p1);
    case kCircle * 4 + kPoint:
        return Collision(As<TPatternCircle>(*s1), As<TPatternPoint>(*s2), p1, p2);
    case kCircle * 4 + kCircle:
        return Collision(As<TPatternCircle>(*s1), As<TPatternCircle>(*s2), p1, p2);
    case kCircle * 4 + kRectangle:
        return Collision(As<TPatternRectangle>(*s2), As<TPatternCircle>(*s1), p2, p1);
    case kRectangle * 4 + kPoint:
        return Collision(As<TPatternRectangle>(*s1), As<TPatternPoint>(*s2), p1, p2);
    case kRectangle * 4 + kCircle:
        return Collision(As<TPatternRectangle>(*s1), As<TPatternCircle>(*s2), p1, p2);
    case kRectangle * 4 + kRectangle:
        return Collision(As<TPatternRectangle>(*s1), As<TPatternRectangle>(*s2), p1, p2);
    }
    // Not reached, since the cases cover every pair that passes the range check.
    return true;
}

void MoveParticlesTillNoCollision(TParticle* p1, TParticle* p2)
{
    // Stops after 100 steps of 0.01, one second's travel at the current velocities. Without that
    // cap, a pair with equal velocities would keep its distance and never separate, and shapes
    // without geometry would count as colliding forever.
    for (int i = 0; CollideParticles(p1, p2) && i < 100; ++i) {
        p1->pos.Move(p1->vel, 0.01);
        p2->pos.Move(p2->vel, 0.01);
    }
}

bool TBoolCollision::Value(TParticle* receiver, TParticle* sender)
{
    return CollideParticles(receiver, sender);
}
