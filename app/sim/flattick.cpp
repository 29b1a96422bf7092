#include "app/sim/flattick.h"

#include "core/constants.h"
#include "core/sweep.h"
#include "core/vectorunit.h"
#include "game/world.h"

#include <cmath>

namespace {

// The sender at (cx, cy) with weight pushes every lane, with the gravity
// rule's force law step for step. The sender's own lane is a zero vector
// that ends as -0.0, and adding -0.0 leaves every double as it was, so the
// loop needs no test for it. Built per vector unit and picked like the
// engine's own sweep, so that both run on the same lanes.
ZOZO_INLINE void Push(const double* __restrict px, const double* __restrict py, double* __restrict vx,
                      double* __restrict vy, std::size_t lanes, double cx, double cy, double sender_weight,
                      const TFlatBlast& blast, double time_diff)
{
    for (std::size_t j = 0; j < lanes; ++j) {
        const TPull geometry = GravityGeometry(cx - px[j], cy - py[j], sender_weight, blast.min_dist);
        const TPull pull = GravityStrength(geometry, blast.kappa, time_diff, -1.0);
        vx[j] += pull.x;
        vy[j] += pull.y;
    }
}

ZOZO_MULTIVERSION(Push,
                  (const double* px, const double* py, double* vx, double* vy, std::size_t lanes, double cx,
                   double cy, double sender_weight, const TFlatBlast& blast, double time_diff),
                  (px, py, vx, vy, lanes, cx, cy, sender_weight, blast, time_diff))

} // namespace

TFlatWorld::TFlatWorld()
    : left(0), top(0), right(ARENA_WIDTH), bottom(ARENA_HEIGHT), speed_limit(CNT_MAX_PARTICLE_SPEED),
      friction(CNT_FRICTION), min_speed(0.0)
{
}

void TFlatWorld::Add(const TVector2& pos, const TVector2& vel, double w)
{
    if (count == px.size()) {
        const std::size_t lanes = px.size() + SWEEP_LANES;
        for (auto* v : {&px, &py, &vx, &vy, &weight})
            v->resize(lanes, 0.0);
    }
    px[count] = pos.x;
    py[count] = pos.y;
    vx[count] = vel.x;
    vy[count] = vel.y;
    weight[count] = w;
    ++count;
}

void TFlatWorld::MoveAndLimit(std::size_t i, double dt)
{
    // TChangeMove.
    px[i] += dt * vx[i];
    py[i] += dt * vy[i];
    // TChangeStayInBox: four tests in order, each on what the last left.
    if (px[i] < left) {
        px[i] = 2 * left - px[i];
        vx[i] = -vx[i];
    }
    if (py[i] < top) {
        py[i] = 2 * top - py[i];
        vy[i] = -vy[i];
    }
    if (px[i] > right) {
        px[i] = 2 * right - px[i];
        vx[i] = -vx[i];
    }
    if (py[i] > bottom) {
        py[i] = 2 * bottom - py[i];
        vy[i] = -vy[i];
    }
    // TChangeSpeedLimiter: the speed measured once, Scale_To's own length is
    // the same value.
    const double s = std::sqrt(vx[i] * vx[i] + vy[i] * vy[i]);
    if (s > speed_limit) {
        const double k = speed_limit / s;
        vx[i] *= k;
        vy[i] *= k;
    }
    if (s < min_speed) {
        vx[i] = 0.0;
        vy[i] = 0.0;
    }
    if (friction > 0.0 && friction <= 1.0) {
        const double k = 1.0 - friction * dt;
        vx[i] *= k;
        vy[i] *= k;
    }
}

void TFlatWorld::Tick(double dt)
{
    for (std::size_t i = 0; i < count; ++i) {
        MoveAndLimit(i, dt);
        for (const TFlatBlast& blast : blasts)
            PushOn(unit, px.data(), py.data(), vx.data(), vy.data(), px.size(), px[i], py[i], weight[i], blast, dt);
    }
}
