#include "flattick.h"

#include "engine/vectorunit.h"
#include "shell/constants.h"
#include "shell/world.h"

#include <cmath>

namespace {

constexpr std::size_t kLanes = 4;

// The sender at (cx, cy) with weight pushes every lane, TChangeGravity's
// arithmetic step for step:
//   the distance and Scale_To's length are one and the same square root
//   (the two differences only differ in sign, which squaring drops);
//   Scale_To leaves a zero vector as it is (scale 1);
//   the distance is clamped to min_dist;
//   then three scalings in the engine's order and the sign flip.
// The sender's own lane is a zero vector that ends as -0.0, and adding -0.0
// leaves every double as it was, so the loop needs no test for it.
// Built once per vector unit and picked like the engine's own sweep, so that
// both run on the same lanes.
inline __attribute__((always_inline)) void PushBody(const double* __restrict px, const double* __restrict py,
                                                    double* __restrict vx, double* __restrict vy, std::size_t blocks,
                                                    double cx, double cy, double sender_weight,
                                                    const TFlatBlast& blast, double time_diff)
{
    const double kappa = blast.kappa;
    const double min_dist = blast.min_dist;
    for (std::size_t j = 0; j < blocks * kLanes; ++j) {
        const double ax = cx - px[j];
        const double ay = cy - py[j];
        const double length = std::sqrt(ax * ax + ay * ay);
        const double dist = length < min_dist ? min_dist : length;
        const double inverse = 1.0 / length;
        const double to_unit = length == 0.0 ? 1.0 : inverse;
        const double force = sender_weight / (dist * dist);
        double x = ax * to_unit;
        double y = ay * to_unit;
        x *= force;
        y *= force;
        x *= kappa;
        y *= kappa;
        x *= time_diff;
        y *= time_diff;
        vx[j] += x * -1.0;
        vy[j] += y * -1.0;
    }
}

#define ZOZO_PUSH_ARGS                                                                                         \
    const double *px, const double *py, double *vx, double *vy, std::size_t blocks, double cx, double cy,     \
        double sender_weight, const TFlatBlast &blast, double time_diff

void PushBaseline(ZOZO_PUSH_ARGS)
{
    PushBody(px, py, vx, vy, blocks, cx, cy, sender_weight, blast, time_diff);
}

ZOZO_TARGET_AVX2 void PushAvx2(ZOZO_PUSH_ARGS)
{
    PushBody(px, py, vx, vy, blocks, cx, cy, sender_weight, blast, time_diff);
}

ZOZO_TARGET_AVX512 void PushAvx512(ZOZO_PUSH_ARGS)
{
    PushBody(px, py, vx, vy, blocks, cx, cy, sender_weight, blast, time_diff);
}

void Push(ZOZO_PUSH_ARGS)
{
    switch (BestVectorUnit()) {
    case TVectorUnit::AVX512:
        return PushAvx512(px, py, vx, vy, blocks, cx, cy, sender_weight, blast, time_diff);
    case TVectorUnit::AVX2:
        return PushAvx2(px, py, vx, vy, blocks, cx, cy, sender_weight, blast, time_diff);
    case TVectorUnit::BASELINE:
        break;
    }
    PushBaseline(px, py, vx, vy, blocks, cx, cy, sender_weight, blast, time_diff);
}

} // namespace

TFlatWorld::TFlatWorld()
    : left(0), top(0), right(ARENA_WIDTH), bottom(ARENA_HEIGHT), speed_limit(CNT_MAX_PARTICLE_SPEED),
      friction(CNT_FRICTION), min_speed(0.0)
{
}

void TFlatWorld::Add(const TVektor& pos, const TVektor& vel, double w)
{
    if (count == px.size()) {
        const std::size_t lanes = px.size() + kLanes;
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
    const std::size_t blocks = px.size() / kLanes;
    for (std::size_t i = 0; i < count; ++i) {
        MoveAndLimit(i, dt);
        for (const TFlatBlast& blast : blasts)
            Push(px.data(), py.data(), vx.data(), vy.data(), blocks, px[i], py[i], weight[i], blast, dt);
    }
}
