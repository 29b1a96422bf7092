#include "core/vector2.h"

#include "core/detmath.h"
#include "core/random.h"
#include "core/rounding.h"

#include <cmath>

double TVector2::Dist(const TVector2& v) const
{
    return Dist(v.x, v.y);
}

double TVector2::Dist(double a, double b) const
{
    const double dx = a - x;
    const double dy = b - y;
    return std::sqrt(dx * dx + dy * dy);
}

void TVector2::Move_Polar(double rot, double r)
{
    const TSinCos sc = SinCos(rot);
    x += r * sc.cos;
    y += r * sc.sin;
}

void TVector2::Move_Polar_Random(TRandomStream& random, double min, double max)
{
    const double angle = random.Random(360000) / 1000;
    const std::int64_t spread = RoundHalfEven((max - min) * 1000.0);
    const double length = min + static_cast<double>(random.Random64(spread)) / 1000.0;
    Move_Polar(angle, length);
}

void TVector2::Scale_To(double r)
{
    const double s = Size();
    if (s == 0.0)
        return;
    Scale(r / s);
}

double TVector2::Rot() const
{
    // atan2 gives +-pi for a zero with a negative zero in it (a particle at
    // rest that a wall has reflected: -0.0 == 0.0, but not to atan2).
    if (x == 0.0 && y == 0.0)
        return 0.0;
    return Atan2(y, x);
}
