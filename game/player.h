#pragma once
// A player: a particle steered by its seat's actions in each input frame
// (keys, a pad or the computer), that fires the weapons of the weapon table,
// with reload and recoil.

#include "game/bullet.h"
#include "game/weapon.h"
#include "core/constants.h"
#include "core/particle.h"

#include <cstdint>
#include <memory>
#include <string>

class TPlayer : public TParticle {
public:
    std::string name;
    double turn_rate = 5.0;       // radians per second of hold
    double acceleration = 500.0;  // pixels per second per second of hold
    std::int32_t weapon_id = 0;
    double rot = 0.0;         // heading; grows clockwise on screen, never wrapped
    double reload = 0.0;      // seconds until the next shot (Reloaded)

    explicit TPlayer(TWorldContext& world) : TParticle(world) {}

    // power: the milliseconds the action was held (a tick's TICK_MS).
    void Accelerate(std::int32_t power);
    void TurnLeft(std::int32_t power);
    void TurnRight(std::int32_t power);
    // A new bullet of the weapon (the current one) from the muzzle, or
    // nothing while reloading; its event goes to post_to when it ends. The
    // caller puts it into the world.
    std::unique_ptr<TBullet> LaunchBullet(const TWeapon& weapon, TBulletInfoStack* post_to);
    // The next of the weapons in play.
    void ChangeWeapon(std::int32_t in_play);
    // The reload runs down by ms of game time (every tick, by the tick's).
    void RunDownReload(std::int32_t ms);
    // Whether the weapon may fire. The reload runs down by whole ticks, and
    // a sum of ticks' seconds is not exact in binary: 0.10 less ten times
    // 0.01 leaves a trace above zero. What is left below half a tick counts
    // as nothing, so that a weapon of r seconds fires every round(r / 0.01)
    // ticks, as its number says.
    bool Reloaded() const { return reload < RELOADED_BELOW; }
    static constexpr double RELOADED_BELOW = TICK_MS / 2000.0;

    void Draw(TCanvas& img) override;
    // The disc and its heading marker at (x, y).
    void DrawPlayer(TCanvas& img, double x, double y);
};
