#pragma once
// One tick's input: everything the players did since the tick before. Keys,
// pads and computer players write into the frame being collected; the tick
// applies it whole. A game is its seed, its settings and its frames: the same
// frames give the same game, on any machine.

#include <array>
#include <cstdint>

// A player's actions, in the order of a block of "controls.txt".
enum TControlSlot { CONTROL_ACCELERATE, CONTROL_LEFT, CONTROL_RIGHT, CONTROL_FIRE, CONTROL_WEAPON };
inline constexpr std::int32_t ACTION_COUNT = 5;

// The seats a frame has room for.
inline constexpr std::int32_t FRAME_SEATS = 4;

struct TPlayerInput {
    std::uint8_t held = 0;            // bit 1 << TControlSlot: held at the tick
    std::uint8_t fire_presses = 0;    // presses of fire since the tick before
    std::uint8_t weapon_presses = 0;  // presses of change weapon since then

    bool Held(TControlSlot action) const { return (held >> action) & 1U; }
    bool operator==(const TPlayerInput&) const = default;
};

// What a frame asks of the game besides the players' actions.
enum TFrameCommand : std::uint8_t {
    COMMAND_PAUSE = 1,   // the game stands still from this tick on
    COMMAND_RESUME = 2,  // a paused game runs again from this tick on
};

struct TInputFrame {
    std::array<TPlayerInput, FRAME_SEATS> players{};
    std::uint8_t commands = 0;  // TFrameCommand bits

    bool operator==(const TInputFrame&) const = default;
};
