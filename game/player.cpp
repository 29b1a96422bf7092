#include "game/player.h"

#include "core/detmath.h"
#include "core/rounding.h"

namespace {
// The recoil's half turn, pi cut after eight decimals rather than full pi:
// every recorded game and pinned state hash rests on its exact bits.
constexpr double kPi8 = 3.14159265;
} // namespace

void TPlayer::Accelerate(std::int32_t power)
{
    vel.Move_Polar(rot, power / 1000.0 * acceleration);
}

void TPlayer::TurnLeft(std::int32_t power)
{
    rot -= power / 1000.0 * turn_rate;
}

void TPlayer::TurnRight(std::int32_t power)
{
    rot += power / 1000.0 * turn_rate;
}

std::unique_ptr<TBullet> TPlayer::LaunchBullet(const TWeapon& w, TBulletInfoStack* post_to)
{
    if (!Reloaded())
        return nullptr;
    TVector2 start = pos;
    start.Move_Polar(rot, 15.0);  // the muzzle
    auto b = std::make_unique<TBullet>(Context(), post_to, start,
                                       std::make_unique<TBulletInfo>(w.event_kind, w.event_power));
    b->vel = vel;
    b->vel.Move_Polar(rot, w.velocity);
    vel.Move_Polar(rot + kPi8, w.recoil);
    b->health = Round32(100.0 * w.duration);
    b->pattern->inards = w.bullet_color;
    reload = w.reload;
    return b;
}

void TPlayer::ChangeWeapon(std::int32_t in_play)
{
    weapon_id = (weapon_id + 1) % in_play;
}

void TPlayer::RunDownReload(std::int32_t ms)
{
    reload -= ms / 1000.0;
}

void TPlayer::Draw(TCanvas& img)
{
    DrawPlayer(img, pos.x, pos.y);
}

void TPlayer::DrawPlayer(TCanvas& img, double x, double y)
{
    if (pattern)
        pattern->Draw(img, Round32(x), Round32(y));
    // The heading marker on the disc's rim; the pen keeps the disc's colour.
    img.SetBrushColor(RGBToColor(100, 100, 200));
    const TSinCos sc = SinCos(rot);
    const std::int32_t mx = Round32(x + sc.cos * 13.0);
    const std::int32_t my = Round32(y + sc.sin * 13.0);
    img.Ellipse(mx - 2, my - 2, mx + 2, my + 2);
}
