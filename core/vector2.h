#pragma once
// Two-dimensional vector of the engine: positions in arena pixels (y grows
// downwards), velocities in pixels per second, angles in radians from +x
// towards +y (so a growing angle turns clockwise on screen).
//
// A plain value: rules compute on temporaries without touching the heap.
// Particles keep their position and velocity in slots of TKinematics.

#include <cmath>

// Pi cut after twelve decimals, not full pi: circle areas (and so obstacles'
// health and weight) and the bullets' trails are computed with it, and every
// recorded game and pinned state hash rests on its exact bits.
inline constexpr double PI_12 = 3.141592653589;

class TRandomStream;

class TVector2 {
public:
    double x = 0.0;
    double y = 0.0;

    TVector2() = default;
    TVector2(double a, double b) : x(a), y(b) {}

    // Exact comparison, no tolerance.
    bool Same(const TVector2& v) const { return x == v.x && y == v.y; }
    double Dist(const TVector2& v) const;
    double Dist(double a, double b) const;
    double Size() const { return std::sqrt(x * x + y * y); }

    void Move(const TVector2& v)
    {
        x += v.x;
        y += v.y;
    }
    void Move(double mx, double my)
    {
        x += mx;
        y += my;
    }
    void Move(const TVector2& v, double scale)
    {
        x += scale * v.x;
        y += scale * v.y;
    }
    void Move_Polar(double rot, double r);
    // Adds a vector in one of 360 whole-radian directions with a length from
    // min up to just below max in steps of 0.001, drawn from random.
    void Move_Polar_Random(TRandomStream& random, double min, double max);

    void Scale(double r)
    {
        x *= r;
        y *= r;
    }
    // Sets the length to r keeping the direction; the zero vector stays zero.
    void Scale_To(double r);
    // Direction angle, atan2(y, x), from -pi to pi; 0 for the zero vector,
    // whatever the signs of its zeros.
    double Rot() const;
    void Copy(const TVector2& v) { *this = v; }
};
