#include "app/sim/script.h"

#include "game/weapon.h"
#include "playing/keyboard.h"

TKeyboardScript::TKeyboardScript(TGameState& played, TInputCollector& i, const TScenario& s, std::uint64_t seed)
    : game(played), input(i), scenario(s), random(seed)
{
}

void TKeyboardScript::NewGame()
{
    // Starting the game (TGameLoop::Start) has let every key go already.
    players = {};
    blasted = false;
}

void TKeyboardScript::Play()
{
    if (scenario.kind == TScenarioKind::Blast) {
        // One shot of player 1's gun in each game, and nothing else.
        if (!blasted && !game.dead[0])
            Tap(0, CONTROL_FIRE);
        blasted = true;
        return;
    }
    for (std::int32_t i = 0; i < 4; ++i) {
        if (game.dead[i] || !game.Player(i))
            continue;
        TPlayerKeys& keys = players[i];
        if (--keys.ticks_left <= 0)
            NewStretch(i);
        // A held fire key fires in the tick whenever the reload has run
        // out; the barrage counts those shots.
        if (keys.fire && scenario.kind == TScenarioKind::Barrage && game.Player(i)->Reloaded() &&
            ++keys.shots >= Burst(game.Player(i)->weapon_id)) {
            keys.shots = 0;
            Tap(i, CONTROL_WEAPON);
        }
        if (scenario.kind != TScenarioKind::Barrage && game.Player(i)->weapon_id != keys.weapon)
            Tap(i, CONTROL_WEAPON);
    }
}

void TKeyboardScript::NewStretch(std::int32_t i)
{
    TPlayerKeys& keys = players[i];
    keys.ticks_left = random.Between(10, 60);
    const std::int32_t turn = random.Below(10);
    Hold(i, CONTROL_ACCELERATE, keys.accelerate, random.Chance(60));
    Hold(i, CONTROL_LEFT, keys.left, turn < 3);
    Hold(i, CONTROL_RIGHT, keys.right, turn >= 3 && turn < 6);
    switch (scenario.kind) {
    case TScenarioKind::Skirmish:
        HoldFire(i, random.Chance(50));
        if (random.Chance(30))
            keys.weapon = ChooseWeapon(keys.weapon);
        break;
    case TScenarioKind::Barrage:
        HoldFire(i, true);
        break;
    case TScenarioKind::Crowd:
        HoldFire(i, random.Chance(25));
        keys.weapon = 0;
        break;
    case TScenarioKind::Blast:
        break;
    }
}

std::int32_t TKeyboardScript::Burst(std::int32_t weapon)
{
    // The gun reloads in a few ticks, the others take seconds: bursts of the
    // gun keep blasts overlapping between the slow shots.
    return weapon == 0 ? kGunBurst : 1;
}

std::int32_t TKeyboardScript::ChooseWeapon(std::int32_t current)
{
    // Mostly the gun and the rifle; now and then a gravity well or an
    // obstacle.
    const std::int32_t roll = random.Below(100);
    const std::int32_t wanted = roll < 55 ? 0 : roll < 90 ? 1 : roll < 95 ? 2 : 3;
    return wanted < game.weapons.in_play ? wanted : current % game.weapons.in_play;
}

void TKeyboardScript::Hold(std::int32_t i, TControlSlot slot, bool& held, bool want)
{
    if (held == want)
        return;
    held = want;
    const std::int32_t code = input.Bindings()[i][slot];
    if (want)
        input.KeyDown(code, PhaseOf(game));
    else
        input.KeyUp(code);
}

void TKeyboardScript::HoldFire(std::int32_t i, bool want)
{
    Hold(i, CONTROL_FIRE, players[i].fire, want);
}

void TKeyboardScript::Tap(std::int32_t i, TControlSlot slot)
{
    const std::int32_t code = input.Bindings()[i][slot];
    input.KeyDown(code, PhaseOf(game));
    input.KeyUp(code);
}
