#include "playing/computerplayer.h"

#include "game/weapon.h"
#include "core/detmath.h"
#include "game/gameevents.h"
#include "game/gametick.h"
#include "game/world.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace {

// What sets the levels apart.
struct TTraits {
    std::int32_t look_every;  // ticks between two looks: the reaction time
    double aim_error;         // radians the aim wavers by, at most
    double fire_within;       // how close to the aim the heading must be to fire
    bool leads;               // aims where a moving target will be
    bool dodges;              // steps aside from what is about to hit it
    bool uses_wells;          // drops gravity wells where opponents crowd
    bool picks_weakest;       // goes for the weakest opponent in reach
};

const TTraits& Traits(TBotLevel level)
{
    static const TTraits easy{30, 0.35, 0.35, false, false, false, false};
    static const TTraits normal{12, 0.09, 0.12, true, true, false, false};
    static const TTraits hard{2, 0.015, 0.05, true, true, true, true};
    switch (level) {
    case TBotLevel::EASY:
        return easy;
    case TBotLevel::NORMAL:
        return normal;
    case TBotLevel::HARD:
        return hard;
    }
    return normal;
}

constexpr double kPi = std::numbers::pi;
constexpr double kMuzzle = 15.0;  // a bullet starts this far ahead
constexpr double kSpeedCap = 1000.0;

double Angle(const TVector2& v)
{
    return Atan2(v.y, v.x);
}

// The difference to, from -pi to pi.
double Turn(double from, double to)
{
    return std::remainder(to - from, 2 * kPi);
}

TVector2 Minus(const TVector2& a, const TVector2& b)
{
    return {a.x - b.x, a.y - b.y};
}

double Dot(const TVector2& a, const TVector2& b)
{
    return a.x * b.x + a.y * b.y;
}

// The weapons a computer player knows by what they do: the fastest
// reloading explosion, the longest reaching one, the gravity well.
struct TArsenal {
    std::int32_t gun = 0, rifle = 0;
    std::optional<std::int32_t> well;
};

TArsenal Arsenal(const TWeaponTable& weapons)
{
    TArsenal a;
    double quickest = 1e9, farthest = -1.0;
    for (std::int32_t i = 0; i < weapons.in_play; ++i) {
        const TWeapon& w = weapons.InPlay(i);
        if (w.event_kind == 2 && !a.well)
            a.well = i;
        if (w.event_kind != 1)
            continue;
        if (w.reload < quickest) {
            quickest = w.reload;
            a.gun = i;
        }
        if (w.velocity * w.duration > farthest) {
            farthest = w.velocity * w.duration;
            a.rifle = i;
        }
    }
    return a;
}

// The time a bullet of the given speed, fired now from from (moving with
// from_vel), takes to meet a target at to moving with to_vel; absent when it
// cannot.
std::optional<double> MeetingTime(const TVector2& from, const TVector2& from_vel, const TVector2& to,
                                  const TVector2& to_vel, double speed)
{
    const TVector2 d = Minus(to, from);
    const TVector2 v = Minus(to_vel, from_vel);
    const double a = Dot(v, v) - speed * speed;
    const double b = 2 * Dot(d, v);
    const double c = Dot(d, d);
    if (std::abs(a) < 1e-9)
        return b < 0 ? std::optional(-c / b) : std::nullopt;
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return std::nullopt;
    const double root = std::sqrt(disc);
    for (const double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
        if (t > 0 && std::isfinite(t))
            return t;
    return std::nullopt;
}

// About how far the debris of the weapon's explosion flies: its fastest
// particles for their longest life (game/worldevents: Explosion).
double BlastReach(const TWeapon& w)
{
    if (w.event_kind != EVENT_EXPLOSION)
        return 0.0;
    const double power = w.event_power * 20.0;
    return 0.75 * power * std::max(1.0, Log2(std::max(power, 1.0))) / 10.0;
}

// Whether a bullet from `from` towards `to` passes clear of every obstacle
// nearer than the target: a shot into a close obstacle blasts the shooter.
bool ClearShot(const TVector2& from, const TVector2& to, const std::vector<TSeen>& obstacles)
{
    const TVector2 line = Minus(to, from);
    const double length2 = std::max(Dot(line, line), 1.0);
    for (const TSeen& o : obstacles) {
        const TVector2 d = Minus(o.pos, from);
        const double along = Dot(d, line) / length2;  // 0 at the shooter, 1 at the target
        if (along <= 0 || along >= 1)
            continue;
        TVector2 closest = from;
        closest.Move(line, along);
        if (Minus(o.pos, closest).Size() < o.radius + 4)
            return false;
    }
    return true;
}

} // namespace

std::string LevelName(TBotLevel level)
{
    switch (level) {
    case TBotLevel::EASY:
        return "Easy";
    case TBotLevel::NORMAL:
        return "Normal";
    case TBotLevel::HARD:
        return "Hard";
    }
    return {};
}

std::string ComputerSeatName(TBotLevel level)
{
    return "Computer, " + LevelName(level);
}

std::optional<TBotLevel> ParseLevel(const std::string& text)
{
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const TBotLevel level : {TBotLevel::EASY, TBotLevel::NORMAL, TBotLevel::HARD}) {
        std::string name = LevelName(level);
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (lower == name)
            return level;
    }
    return std::nullopt;
}

TComputerPlayer::TComputerPlayer(std::int32_t s, TBotLevel l, std::uint64_t seed)
    : seat(s), level(l), random(seed ^ (0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(s + 1)))
{
}

std::uint8_t TComputerPlayer::Held() const
{
    std::uint8_t bits = 0;
    for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
        if (held[a])
            bits |= static_cast<std::uint8_t>(1U << a);
    return bits;
}

void TComputerPlayer::LetGo()
{
    held = {};
    ticks_to_look = 0;
}

std::uint8_t TComputerPlayer::Play(const TSight& sight, std::int32_t ahead)
{
    const TSeenPlayer& seen = sight.players[seat];
    const std::uint8_t bits =
        ahead > 0 && sight.weapons ? Decide(sight, Foreseen(seen, ahead, sight.weapons->in_play)) : Decide(sight, seen);
    sent[next_sent] = bits;
    next_sent = (next_sent + 1) % sent.size();
    sent_count = std::min(sent_count + 1, MOST_AHEAD + 1);
    return bits;
}

TSeenPlayer TComputerPlayer::Foreseen(const TSeenPlayer& seen, std::int32_t ahead, std::int32_t weapons) const
{
    TSeenPlayer me = seen;
    // The newest `ahead` of what it sent, and the one before them, which
    // tells whether the first of them pressed the weapon key anew.
    const std::size_t pending = std::min(static_cast<std::size_t>(ahead), std::min(sent_count, MOST_AHEAD));
    const auto at = [this](std::size_t back) { return sent[(next_sent + sent.size() - back) % sent.size()]; };
    const double step = me.turn_rate * TICK_MS / 1000.0;
    constexpr auto bit = [](TControlSlot a) { return static_cast<std::uint8_t>(1U << a); };
    std::int32_t presses = 0;
    for (std::size_t back = pending; back >= 1; --back) {
        const std::uint8_t bits = at(back);
        const std::uint8_t before = back < sent_count ? at(back + 1) : 0;
        if (bits & bit(CONTROL_LEFT))
            me.heading -= step;
        if (bits & bit(CONTROL_RIGHT))
            me.heading += step;
        if ((bits & bit(CONTROL_WEAPON)) && !(before & bit(CONTROL_WEAPON)))
            ++presses;
    }
    if (weapons > 0)
        me.weapon = (me.weapon + presses) % weapons;
    return me;
}

std::uint8_t TComputerPlayer::Decide(const TSight& sight, const TSeenPlayer& me)
{
    if (!me.alive || !sight.running) {
        LetGo();
        return 0;
    }
    if (--ticks_to_look <= 0) {
        plan = Think(sight, me);
        ticks_to_look = Traits(level).look_every;
    }

    // Facing: turn towards the plan's heading, as far as a tick takes.
    const double off = Turn(me.heading, plan.heading);
    const double step = me.turn_rate * TICK_MS / 1000.0;
    Hold(CONTROL_LEFT, off < -step / 2);
    Hold(CONTROL_RIGHT, off > step / 2);
    const bool facing = std::abs(off) <= std::max(step, Traits(level).fire_within);
    Hold(CONTROL_ACCELERATE, plan.thrust && std::abs(off) < 0.6);
    Hold(CONTROL_FIRE, plan.fire && facing);
    // One press of change weapon per two ticks until it holds the one wanted.
    Hold(CONTROL_WEAPON, !held[CONTROL_WEAPON] && me.weapon != plan.weapon);
    return Held();
}

TComputerPlayer::TPlan TComputerPlayer::Think(const TSight& sight, const TSeenPlayer& me)
{
    const TTraits& traits = Traits(level);
    const TArsenal arsenal = Arsenal(*sight.weapons);
    TPlan next;
    next.weapon = arsenal.gun;
    next.heading = me.heading;

    // Danger first: a well's pull, something about to hit.
    TVector2 away(0, 0);
    for (const TSeen& well : sight.wells) {
        const TVector2 d = Minus(me.pos, well.pos);
        const double dist = std::max(d.Size(), 1.0);
        if (dist < 160)
            away.Move(d, (160 - dist) / dist);
    }
    if (traits.dodges) {
        for (const std::vector<TSeen>* list : {&sight.bullets, &sight.debris})
            for (const TSeen& b : *list) {
                const TVector2 r = Minus(me.pos, b.pos);
                const TVector2 v = Minus(b.vel, me.vel);
                const double vv = Dot(v, v);
                if (vv < 1.0)
                    continue;
                const double t = Dot(r, v) / vv;  // when it passes closest
                if (t < 0 || t > 0.35)
                    continue;
                TVector2 miss = r;
                miss.Move(v, -t);
                if (miss.Size() > me.radius + b.radius + 8)
                    continue;
                // Step aside across its path, on the side it would miss by.
                TVector2 side(-v.y, v.x);
                if (Dot(side, miss) < 0)
                    side.Scale(-1);
                side.Scale_To(60);
                away.Move(side);
            }
    }
    // The walls and what is stuck against them.
    constexpr double kMargin = 30;
    if (me.pos.x < kMargin)
        away.Move(kMargin - me.pos.x, 0);
    if (me.pos.x > ARENA_WIDTH - kMargin)
        away.Move(ARENA_WIDTH - kMargin - me.pos.x, 0);
    if (me.pos.y < kMargin)
        away.Move(0, kMargin - me.pos.y);
    if (me.pos.y > ARENA_HEIGHT - kMargin)
        away.Move(0, ARENA_HEIGHT - kMargin - me.pos.y);
    for (const TSeen& o : sight.obstacles) {
        const TVector2 d = Minus(me.pos, o.pos);
        const double dist = std::max(d.Size(), 1.0);
        const double room = me.radius + o.radius + 6;
        if (dist < room)
            away.Move(d, (room - dist) / dist);
    }

    // Who has not turned since the last looks plays no part: the easiest
    // prey, hunted first.
    for (std::int32_t i = 0; i < 4; ++i) {
        const TSeenPlayer& p = sight.players[i];
        unturned[i] = p.heading == last_heading[i] ? unturned[i] + 1 : 0;
        last_heading[i] = p.heading;
    }
    const auto passive = [this](std::int32_t i) { return unturned[i] >= 3; };

    // The target: the nearest opponent, or the weakest in reach.
    const TSeenPlayer* target = nullptr;
    bool target_passive = false;
    double best = 1e18;
    for (std::int32_t i = 0; i < 4; ++i) {
        const TSeenPlayer& p = sight.players[i];
        if (i == seat || !p.alive)
            continue;
        const double dist = Minus(p.pos, me.pos).Size();
        double score = traits.picks_weakest ? dist + 3.0 * p.health : dist;
        if (passive(i))
            score -= 1000;
        if (score < best) {
            best = score;
            target = &p;
            target_passive = passive(i);
        }
    }

    if (away.Size() > 12) {
        next.heading = Angle(away);
        next.thrust = true;
        return next;
    }
    if (!target)
        return next;

    const double dist = Minus(target->pos, me.pos).Size();
    // A disc that plays no part and barely drifts is hunted down from close
    // by, with the gun.
    const bool sitting = target_passive && target->vel.Size() < 40;
    // Weapon: the rifle for the far ones, a well where they crowd; never a
    // blast whose debris would fly back at the shooter.
    if (dist > BlastReach(sight.weapons->InPlay(arsenal.rifle)) / 2 + 40 && !sitting)
        next.weapon = arsenal.rifle;
    if (traits.uses_wells && arsenal.well) {
        std::int32_t crowd = 0;
        for (std::int32_t i = 0; i < 4; ++i)
            if (i != seat && sight.players[i].alive && Minus(sight.players[i].pos, target->pos).Size() < 90)
                ++crowd;
        if (crowd >= 2 && dist > 150)
            next.weapon = *arsenal.well;
    }

    const TWeapon& w = sight.weapons->InPlay(std::clamp<std::int32_t>(me.weapon, 0, sight.weapons->in_play - 1));
    TVector2 muzzle = me.pos;
    muzzle.Move_Polar(me.heading, kMuzzle);
    TVector2 aim = target->pos;
    if (traits.leads) {
        const double speed = std::min(std::abs(w.velocity), kSpeedCap);
        if (const auto t = MeetingTime(muzzle, me.vel, target->pos, target->vel, speed))
            aim.Move(Minus(target->vel, me.vel), *t);
    }
    const double wobble = (random.Uniform() * 2 - 1) * traits.aim_error;
    next.heading = Angle(Minus(aim, me.pos)) + wobble;
    const double reach = std::abs(w.velocity) * w.duration;
    next.fire = dist < reach + 20 && dist > BlastReach(w) / 2 + 20 &&
                (!traits.dodges || ClearShot(me.pos, aim, sight.obstacles));
    // Closing in while far; the recoil keeps it off when near.
    next.thrust = dist > std::min(sitting ? 80.0 : 200.0, reach * 0.7) && me.vel.Size() < 220;
    return next;
}
