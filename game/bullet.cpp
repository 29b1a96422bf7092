/*
 * Gives a bullet its looks and its end. The destructor does the work that matters: it stamps the
 * event with a place, starts the blast and hands the event to the stack, so freeing a bullet in
 * whatever way sets these off. Discard empties info beforehand, and the destructor then does
 * nothing.
 */
#include "game/bullet.h"

#include "core/constants.h"
#include "core/detmath.h"
#include "core/rounding.h"
#include "core/worldcontext.h"
#include "core/particleworld.h"
#include "core/particlechange.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"

namespace {
constexpr TColor kTrailColor = RGBToColor(255, 100, 100);
} // namespace

TBullet::TBullet(TWorldContext& world, TBulletInfoStack* post_to) : TParticle(world), post_to(post_to) {}

TBullet::TBullet(TWorldContext& world, TBulletInfoStack* post_to, const TVector2& position,
                 std::unique_ptr<TBulletInfo> bullet_info)
    : TParticle(world), info(std::move(bullet_info)), post_to(post_to)
{
    pos = position;
    pattern = std::make_unique<TPatternCircle>(3);
    pattern->border = 0;
    health = 100;
    weight = 0.1;
}

TBullet::~TBullet()
{
    if (!info)
        return;
    // Where the bullet was 5 ms of flight earlier, just short of what it hit.
    info->x = Round32(pos.x - CNT_BULLET_DESTROY_EXP_DIFF * vel.x);
    info->y = Round32(pos.y - CNT_BULLET_DESTROY_EXP_DIFF * vel.y);
    // The blast is a rule added to the bullet's owner, limited in time by the world's clock. Power
    // is read here, before the event is moved away below.
    if (info->power > 0 && Owner()) {
        Owner()->AddRule(std::make_unique<TRule>(
            std::make_unique<TBoolForMs>(CNT_BULLET_DESTROY_MS, Context().clock),
            std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
            std::make_unique<TChangeGravity>(info->power * CNT_BULLET_DESTROY_POWER, 1.0, std::nullopt, false)));
    }
    if (post_to)
        post_to->Push(std::move(info));
}

void TBullet::Draw(TCanvas& img)
{
    const double rot = vel.Rot();
    const TSinCos sc = SinCos(rot + PI_12);
    const TVector2 dir(sc.cos, sc.sin);
    if (pattern)
        pattern->Draw(img, Round32(pos.x), Round32(pos.y));
    // Dots appear one by one as health falls below 90, 72, 54 and 36. At health 80 only i = 5 is
    // drawn, 10 from the centre with radius 2; at 30 all four are, at 10, 15, 20 and 25, the last
    // two with radius 1.
    for (std::int32_t i = 5; i >= 2; --i) {
        if (i * 18 <= health)
            break;
        TVector2 offset = dir;
        offset.Scale((7 - i) * 5);
        const std::int32_t cx = Round32(pos.x + offset.x);
        const std::int32_t cy = Round32(pos.y + offset.y);
        const std::int32_t h = i / 2;
        img.SetPenColor(kTrailColor);
        img.SetBrushColor(kTrailColor);
        img.Ellipse(cx - h, cy - h, cx + h, cy + h);
    }
}

void DiscardBulletEvents(TParticleWorld& world)
{
    const DL_PARTICLE& all = world.GetParticleDelList();
    // The list holds other particles too, and the cast picks out the bullets. They stay in the
    // list, only without their events.
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p))
        if (auto* bullet = dynamic_cast<TBullet*>(DL_PARTICLE::GetElement(p)))
            bullet->Discard();
}
