#pragma once
// Whether two particles touch, by their shapes.
//
// Each pair of shape kinds has its own test with its own border rule: the
// circle tests and the corner test include the border, the rectangle box
// tests include it after rounding to whole pixels, and two rectangles that
// only share an edge do not touch. The shape of the higher kind (rectangle
// over circle over point) always comes first.

#include "core/particle.h"
#include "core/pattern.h"
#include "core/vector2.h"
#include "core/pairboolfunction.h"

bool Collision(const TPatternPoint& s1, const TPatternPoint& s2, const TVector2& p1, const TVector2& p2);
bool Collision(const TPatternCircle& s1, const TPatternPoint& s2, const TVector2& p1, const TVector2& p2);
bool Collision(const TPatternRectangle& s1, const TPatternPoint& s2, const TVector2& p1, const TVector2& p2);
bool Collision(const TPatternCircle& s1, const TPatternCircle& s2, const TVector2& p1, const TVector2& p2);
bool Collision(const TPatternRectangle& s1, const TPatternCircle& s2, const TVector2& p1, const TVector2& p2);
bool Collision(const TPatternRectangle& s1, const TPatternRectangle& s2, const TVector2& p1, const TVector2& p2);

// A pair collides only when at least one of them has a collision index of 2
// or more; particles without a shape never collide; shapes without geometry
// (the plain TPattern) touch anything once past that gate.
bool CollideParticles(const TParticle* par1, const TParticle* par2);

// Moves both particles along their velocities in steps of 0.01 s until they
// no longer touch, at most 100 steps.
void MoveParticlesTillNoCollision(TParticle* p1, TParticle* p2);

class TBoolCollision : public TPairBoolFunction {
public:
    bool Value(TParticle* receiver, TParticle* sender) override;
    void Save(TStateWriter& w) const override;
};
