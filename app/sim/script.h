#pragma once
// Four scripted players at one keyboard. Each plays in stretches of ticks:
// it holds or lets go of its accelerate, turn and fire keys and picks a
// weapon, all as its scenario asks. Keys go down and up in the input
// collector with the codes of the players' bindings, as the window sends
// them.

#include "game/game.h"
#include "game/inputframe.h"
#include "playing/inputcollector.h"
#include "game/world.h"
#include "app/sim/scenario.h"
#include "app/sim/scriptrandom.h"

#include <array>
#include <cstdint>

class TKeyboardScript {
public:
    // The players of game, which outlives the script, at input, which
    // outlives it too.
    TKeyboardScript(TGameState& game, TInputCollector& input, const TScenario& scenario, std::uint64_t seed);

    // This tick's presses and releases, made before the loop takes the
    // tick's frame.
    void Play();
    // A new world starts with every key up.
    void NewGame();

private:
    struct TPlayerKeys {
        bool accelerate = false;
        bool left = false;
        bool right = false;
        bool fire = false;
        std::int32_t ticks_left = 0;  // of the current stretch
        std::int32_t weapon = 0;      // the weapon the player wants
        std::int32_t shots = 0;       // with the current weapon (barrage)
    };

    void NewStretch(std::int32_t player);
    void Hold(std::int32_t player, TControlSlot slot, bool& held, bool want);
    void HoldFire(std::int32_t player, bool want);
    void Tap(std::int32_t player, TControlSlot slot);
    std::int32_t ChooseWeapon(std::int32_t current);
    static std::int32_t Burst(std::int32_t weapon);

    static constexpr std::int32_t kGunBurst = 20;

    TGameState& game;
    TInputCollector& input;
    TScenario scenario;
    TScriptRandom random;
    std::array<TPlayerKeys, 4> players{};
    bool blasted = false;  // the blast scenario's shot is out
};
