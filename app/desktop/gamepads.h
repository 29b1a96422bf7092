#pragma once
// Gamepads, through SDL2's game controller API: only that subsystem is
// started, no SDL window is made, and the main window pumps SDL's events on
// its own thread by calling Poll from a timer.
//
// A pad plugged in goes to the player it was last assigned to (known by its
// GUID), or else to the first player without a pad. Its buttons and axes
// press and let go of that player's actions (playing/inputcollector.h, source PAD)
// by the player's pad bindings; a pad unplugged lets go of everything it
// held. Without SDL, without pads or without any input device at all, the
// game runs as before.

#include "playing/inputcollector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One input of a pad: a button, or one direction of an axis (the left stick
// left, a trigger pulled). index is SDL's SDL_GameControllerButton or
// SDL_GameControllerAxis.
struct TPadInput {
    enum TKind : std::uint8_t { BUTTON, AXIS_PLUS, AXIS_MINUS };
    TKind kind = BUTTON;
    std::int32_t index = 0;
    bool operator==(const TPadInput&) const = default;
};

// What presses each action of one player: any of its inputs.
using TPadBinding = std::array<std::vector<TPadInput>, ACTION_COUNT>;

// The defaults a player would guess: the D-pad or the left stick turns, A or
// the right trigger accelerates, X or the right shoulder fires, Y or the left
// shoulder changes weapon.
TPadBinding DefaultPadBinding();
// "A", "Right trigger", "D-pad left", "Left stick left": how the Controls
// window shows an input.
std::string PadInputName(const TPadInput& input);
// The inputs in the settings file's words, SDL's names with a sign for an
// axis ("a,righttrigger+,leftx-"), and back; absent for text that is not
// such a list.
std::string PadInputsText(const std::vector<TPadInput>& inputs);
std::optional<std::vector<TPadInput>> ParsePadInputs(const std::string& text);

// The pads' part of the settings: each player's bindings, and the pad last
// assigned to each player (GUID and name, empty for none).
struct TPadSettings {
    std::array<TPadBinding, 4> bindings = {DefaultPadBinding(), DefaultPadBinding(), DefaultPadBinding(),
                                           DefaultPadBinding()};
    std::array<std::string, 4> guid;
    std::array<std::string, 4> name;
};

class TGamepads {
public:
    // Starts SDL's game controller subsystem; where that fails there are
    // simply no pads.
    // The pads press and let go of their players' actions in input, which
    // must outlive them.
    explicit TGamepads(TInputCollector& input, const TPadSettings& settings = {});
    ~TGamepads();
    TGamepads(const TGamepads&) = delete;
    TGamepads& operator=(const TGamepads&) = delete;

    // Pumps SDL's events and handles them: pads arriving and leaving,
    // buttons and axes pressing and letting go of actions.
    void Poll();

    // The settings as they stand: bindings, and the assignment, which
    // changes as pads arrive (on_assigned tells when, so that it can be
    // saved).
    const TPadSettings& Settings() const;
    void SetBindings(const std::array<TPadBinding, 4>& bindings);
    std::function<void()> on_assigned;

    // The name of the pad connected for the player, "" for none.
    std::string PadName(std::int32_t player) const;
    // Whether the player's pad holds one of the action's inputs now (the
    // Controls window's live test).
    bool Holds(std::int32_t player, TControlSlot action) const;

    // While set, an input pressed on any pad is handed to capture with the
    // pad's player (-1 for a pad without one) and acts on nothing (the
    // Controls window takes a new binding).
    std::function<void(std::int32_t player, const TPadInput& input)> capture;

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl;
};
