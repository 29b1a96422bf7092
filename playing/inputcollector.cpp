/*
 * Merges key states, held by key code, and the holds of other sources, kept as bits per player and
 * action, into one input frame per tick. Presses and commands gather in the collecting frame as
 * they come, while holds are read only when TakeFrame runs. An action counts as pressed only when
 * it goes from held by nothing to held by something, so the held state is tested before it is
 * changed.
 */
#include "playing/inputcollector.h"

#include "playing/keyboard.h"

#include <algorithm>

namespace {

// Each source is a bit of its own: an action held by PAD and COMPUTER stores 3, and when PAD lets
// go 2 remains, so it is still held.
std::uint8_t Bit(TInputSource source)
{
    return static_cast<std::uint8_t>(source);
}

void CountPress(std::uint8_t& presses)
{
    // The sum is an int, so a count of 255 gives 256 and is cut back to 255; stored unchecked it
    // would wrap to 0 and lose the presses.
    presses = static_cast<std::uint8_t>(std::min(presses + 1, 255));
}

bool InPlay(TGamePhase phase)
{
    return phase == TGamePhase::RUNNING || phase == TGamePhase::PAUSED;
}

} // namespace

bool TInputCollector::KeyDown(std::int32_t key, TGamePhase phase)
{
    const bool recorded = key >= 0 && key < KEY_CODES;
    if (recorded && keys[key])
        return false;
    // The actions this key presses anew, before it counts as held.
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (bindings[i][a] == key && !ActionHeld(i, static_cast<TControlSlot>(a)))
                Pressed(i, static_cast<TControlSlot>(a));
    if (recorded)
        keys[key] = true;
    if (IsPauseKey(key, bindings) && InPlay(phase))
        TogglePause(phase == TGamePhase::PAUSED);
    return true;
}

void TInputCollector::KeyUp(std::int32_t key)
{
    if (key >= 0 && key < KEY_CODES)
        keys[key] = false;
}

void TInputCollector::KeyRepeated(std::int32_t key)
{
    if (key >= 0 && key < KEY_CODES)
        keys[key] = true;
}

bool TInputCollector::ActionHeld(std::int32_t player, TControlSlot action) const
{
    return keys[bindings[player][action]] || held_by[player][action] != 0;
}

void TInputCollector::Press(std::int32_t player, TControlSlot action, TInputSource source)
{
    // Read before the bit is set: a pad pressing fire while the fire key is down adds no second
    // press.
    const bool was_held = ActionHeld(player, action);
    held_by[player][action] |= Bit(source);
    if (!was_held)
        Pressed(player, action);
}

void TInputCollector::Release(std::int32_t player, TControlSlot action, TInputSource source)
{
    held_by[player][action] &= static_cast<std::uint8_t>(~Bit(source));
}

void TInputCollector::Hold(std::int32_t player, std::uint8_t held, TInputSource source)
{
    // With held = 5, actions 0 and 2 are pressed and the others let go. Repeating the same value
    // counts no new presses, so a source may call this every tick.
    for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
        const auto action = static_cast<TControlSlot>(a);
        if ((held >> a) & 1U)
            Press(player, action, source);
        else
            Release(player, action, source);
    }
}

void TInputCollector::Hold(const std::array<std::uint8_t, FRAME_SEATS>& held, TInputSource source)
{
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        Hold(s, held[static_cast<std::size_t>(s)], source);
}

void TInputCollector::ReleaseSource(std::int32_t player, TInputSource source)
{
    for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
        Release(player, static_cast<TControlSlot>(a), source);
}

void TInputCollector::ReleaseAll()
{
    keys.fill(false);
    for (auto& row : held_by)
        row.fill(0);
}

void TInputCollector::Pressed(std::int32_t player, TControlSlot action)
{
    // Fire and change weapon are counted so that a tap let go before the next frame still acts;
    // other actions show only if held when the frame is taken.
    TPlayerInput& in = collecting.players[static_cast<std::size_t>(player)];
    if (action == CONTROL_FIRE)
        CountPress(in.fire_presses);
    else if (action == CONTROL_WEAPON)
        CountPress(in.weapon_presses);
}

void TInputCollector::RequestPause(bool pause)
{
    if (pause)
        ReleaseAll();
    collecting.commands = pause ? COMMAND_PAUSE : COMMAND_RESUME;
}

void TInputCollector::TogglePause(bool paused)
{
    // A command still waiting outweighs the present state: toggling a running game twice before a
    // tick asks first for a pause, then for a resume.
    const bool paused_next = collecting.commands ? collecting.commands == COMMAND_PAUSE : paused;
    RequestPause(!paused_next);
}

TInputFrame TInputCollector::TakeFrame()
{
    TInputFrame frame = collecting;
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            if (ActionHeld(i, static_cast<TControlSlot>(a)))
                frame.players[static_cast<std::size_t>(i)].held |= static_cast<std::uint8_t>(1U << a);
    // The presses and commands start again from nothing, but keys and held_by stay, so a held
    // action appears in each frame until it is let go.
    collecting = TInputFrame();
    return frame;
}
