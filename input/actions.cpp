/*
 * Merges the keyboard and the other sources into one held state per action, and turns a fresh
 * press into a shot or a weapon change. Keys are looked up in KEYSTATES through the player's
 * bindings, the other sources are bits in held_by, and an action is free once both are clear.
 */
#include "input/actions.h"

#include "audio/sound.h"
#include "engine/zozoviriroduva.h"
#include "shell/world.h"

#include <array>

namespace {

// Per player and action, the sources (TInputSource bits) that hold it.
std::array<std::array<std::uint8_t, ACTION_COUNT>, 5> held_by{};

std::uint8_t Bit(TInputSource source)
{
    return static_cast<std::uint8_t>(source);
}

} // namespace

bool ActionHeld(std::int32_t player, TControlSlot action)
{
    return KEYSTATES[PLAYER_CONTROL[player][action]] || held_by[player][action] != 0;
}

void PressAction(std::int32_t player, TControlSlot action, TInputSource source)
{
    const bool was_held = ActionHeld(player, action);
    held_by[player][action] |= Bit(source);
    // A source that joins an action already held sets its bit but triggers nothing: with the fire
    // key down, a pad's press gives no extra shot.
    if (!was_held)
        ActionPressed(player, action);
}

void ReleaseAction(std::int32_t player, TControlSlot action, TInputSource source)
{
    // Clears this source's bit alone: 3 without the pad's 1 leaves 2, so the computer still holds
    // the action.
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
    // The range test has to come before PLAYER_DEAD is indexed.
    if (END_GAME || PAUSED || player >= PLAYER_NUM || PLAYER_DEAD[player])
        return;
    if (action == CONTROL_FIRE)
        Fire(player);
    else if (action == CONTROL_WEAPON)
        Player(player)->ChangeWeapon();
}

void Fire(std::int32_t player)
{
    TPlayer* p = Player(player);
    std::unique_ptr<TBullet> bullet = p->LaunchBullet();
    if (!bullet)
        return;
    // The shot sounds like what its bullet will leave behind.
    const std::int32_t kind = bullet->info->fn_id;
    PostSound({kind == 2 ? TSoundKind::SHOT_WELL : kind == 3 ? TSoundKind::SHOT_OBSTACLE : TSoundKind::SHOT_EXPLOSION,
               p->pos.x});
    // The bullet is moved away here, so its kind must be read earlier.
    G_EXP->AddParticle(std::move(bullet));
}
