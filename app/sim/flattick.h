#pragma once
// The engine's tick over a blast world (see blastworld.h), written flat:
// plain arrays, one pass over the particles in list order, and for each one
// the move, the walls, the speed limit with friction and then its push on
// every other particle for each blast. The arithmetic is the engine's, in the
// engine's order, so both give the same bits; what the flat tick costs is
// what the engine's tick could cost.

#include "core/vector2.h"
#include "core/vectorunit.h"

#include <cstdint>
#include <vector>

// A repelling blast: strength and smallest distance of its force law.
struct TFlatBlast {
    double kappa = 0.0;
    double min_dist = 1.0;
};

class TFlatWorld {
public:
    // The rule table's walls and speed limit.
    TFlatWorld();

    void Add(const TVector2& pos, const TVector2& vel, double weight);
    void AddBlast(const TFlatBlast& blast) { blasts.push_back(blast); }
    // One tick of time_diff seconds.
    void Tick(double time_diff);

    std::int32_t Size() const { return static_cast<std::int32_t>(count); }
    TVector2 Pos(std::int32_t i) const { return TVector2(px[i], py[i]); }
    TVector2 Vel(std::int32_t i) const { return TVector2(vx[i], vy[i]); }

private:
    void MoveAndLimit(std::size_t i, double time_diff);

    double left, top, right, bottom;     // the walls
    double speed_limit, friction, min_speed;
    // As a game's sweeps have it (core/sweepsettings.h): found once.
    TVectorUnit unit = BestVectorUnit();
    std::vector<TFlatBlast> blasts;
    std::size_t count = 0;
    // Padded to whole vectors (SWEEP_LANES), so that the push loop needs no
    // scalar tail; the spare lanes are pushed and never read.
    std::vector<double> px, py, vx, vy, weight;
};
