/*
 * Merges key flags and per-source hold bits into one held state per player's action, and gathers
 * presses and commands until a tick takes them. Other sources go through PressAction, which passes
 * only the change from unheld to held on to ActionPressed. TakeInputFrame samples the holds at
 * that moment and empties what was collected, while the holds themselves live on in KEYSTATES and
 * held_by.
 */
#include "playing/actions.h"

#include "playing/keyboard.h"

#include <algorithm>
#include <array>

namespace {

// Per player and action, the sources (TInputSource bits) that hold it.
std::array<std::array<std::uint8_t, ACTION_COUNT>, 5> held_by{};
// The frame being collected: its presses and commands (its holds are read
// when it is taken).
TInputFrame collecting;

std::uint8_t Bit(TInputSource source)
{
    return static_cast<std::uint8_t>(source);
}

void CountPress(std::uint8_t& presses)
{
    // Stops at 255, since a wrap to 0 would lose all the presses.
    presses = static_cast<std::uint8_t>(std::min(presses + 1, 255));
}

} // namespace

bool ActionHeld(std::int32_t player, TControlSlot action)
{
    return KEYSTATES[PLAYER_CONTROL[player][action]] || held_by[player][action] != 0;
}

void PressAction(std::int32_t player, TControlSlot action, TInputSource source)
{
    // Read before the bit is set: afterwards the action would look held and no press would count.
    const bool was_held = ActionHeld(player, action);
    held_by[player][action] |= Bit(source);
    if (!was_held)
        ActionPressed(player, action);
}

void ReleaseAction(std::int32_t player, TControlSlot action, TInputSource source)
{
    held_by[player][action] &= static_cast<std::uint8_t>(~Bit(source));
}

void ReleaseSource(std::int32_t player, TInputSource source)
{
    for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
        ReleaseAction(player, static_cast<TControlSlot>(a), source);
}

void ReleaseAllInput()
{
    KEYSTATES.fill(false);
    for (auto& row : held_by)
        row.fill(0);
}

void ActionPressed(std::int32_t player, TControlSlot action)
{
    if (player < 0 || player >= FRAME_SEATS)
        return;
    TPlayerInput& in = collecting.players[player];
    if (action == CONTROL_FIRE)
        CountPress(in.fire_presses);
    else if (action == CONTROL_WEAPON)
        CountPress(in.weapon_presses);
}

void RequestPause(bool pause)
{
    if (pause)
        ReleaseAllInput();
    // A later request before the frame is taken replaces the earlier one.
    collecting.commands = pause ? COMMAND_PAUSE : COMMAND_RESUME;
}

void TogglePause(bool paused_now)
{
    // A command still waiting outranks paused_now: two toggles within one tick of a running game
    // ask for pause, then resume.
    const bool paused_next = collecting.commands ? collecting.commands == COMMAND_PAUSE : paused_now;
    RequestPause(!paused_next);
}

TInputFrame TakeInputFrame()
{
    TInputFrame frame = collecting;
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (ActionHeld(i, static_cast<TControlSlot>(a)))
                frame.players[i].held |= static_cast<std::uint8_t>(1U << a);
    collecting = TInputFrame();
    return frame;
}

void DropCollectedInput()
{
    collecting = TInputFrame();
}
