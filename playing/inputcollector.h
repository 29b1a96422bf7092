#pragma once
// How the players' actions reach a game: everything that presses and lets
// go of them (the keyboard, the gamepads, the computer players, a script)
// does so through an input collector, which the window, the simulator or a
// test owns and hands to the driver that plays the game; once per tick the
// driver takes the frame collected (TakeFrame).
//
// Keys, pads and the computer all press and let go of the same five
// actions of a player. Nothing acts at once: the frame being collected
// counts the presses of an action that nothing held yet, and the frame
// taken holds what is held at that moment with the presses and commands
// since the frame before (game/inputframe.h). A key is held by its code,
// since one key may serve several players; every other source holds the
// actions of one player.

#include "formats/controlsfile.h"
#include "game/game.h"
#include "game/inputframe.h"

#include <array>
#include <cstdint>

enum class TInputSource : std::uint8_t { PAD = 1, COMPUTER = 2 };

class TInputCollector {
public:
    // The players' keys (a new game's "controls.txt"); nothing is let go.
    void SetBindings(const TKeyBindings& keys) { bindings = keys; }
    const TKeyBindings& Bindings() const { return bindings; }

    // A key went down: every action bound to it that nothing held yet is
    // pressed, and a pause key that no player uses asks a game in play
    // (phase RUNNING or PAUSED) to pause or resume. A press of a key that
    // is held already is a repeat and does nothing: a held key acts
    // through the tick. Returns whether it was a new press (the log shows
    // those).
    bool KeyDown(std::int32_t key, TGamePhase phase);
    // A key went up, whichever window had the keyboard.
    void KeyUp(std::int32_t key);
    // The platform's repeat of a held key that came as a release and a
    // press (TKeyRepeats): the key is held again, and nothing acts.
    void KeyRepeated(std::int32_t key);
    bool KeyHeld(std::int32_t key) const { return key >= 0 && key < KEY_CODES && keys[key]; }

    // A source other than the keyboard presses or lets go of an action.
    void Press(std::int32_t player, TControlSlot action, TInputSource source);
    void Release(std::int32_t player, TControlSlot action, TInputSource source);
    // The source holds exactly the actions of held (bit 1 << action) from
    // now on: those new are pressed, the others let go.
    void Hold(std::int32_t player, std::uint8_t held, TInputSource source);
    // The same for every seat (held[s]: seat s): what the computer players
    // hold (TComputerPlayers::Play).
    void Hold(const std::array<std::uint8_t, FRAME_SEATS>& held, TInputSource source);
    // Lets go of every action the source holds for the player (a pad
    // unplugged).
    void ReleaseSource(std::int32_t player, TInputSource source);
    // Lets go of every key and every action of every source.
    void ReleaseAll();
    // Whether anything holds the player's action: its key, a pad, the
    // computer.
    bool ActionHeld(std::int32_t player, TControlSlot action) const;

    // Asks for the game to pause (letting go of everything held) or to
    // resume, from the next tick on; TogglePause asks for the opposite of
    // what the game will be at the next tick (paused: what it is now).
    void RequestPause(bool pause);
    void TogglePause(bool paused);

    // The frame for the tick about to run: what is held now, the presses
    // and commands since the last frame was taken; the next frame starts
    // empty.
    TInputFrame TakeFrame();
    // Forgets the presses and commands collected so far (a new game).
    void DropCollected() { collecting = TInputFrame(); }

    // Key codes 0 to 255, and 256 for the keys the game has no code for.
    static constexpr std::int32_t KEY_CODES = 257;

private:
    // The press of an action that nothing held yet: fire and change weapon
    // act at the next tick.
    void Pressed(std::int32_t player, TControlSlot action);

    TKeyBindings bindings{};
    std::array<bool, KEY_CODES> keys{};  // held, by code
    // Per player and action, the sources (TInputSource bits) that hold it.
    std::array<std::array<std::uint8_t, ACTION_COUNT>, FRAME_SEATS> held_by{};
    // The frame being collected: its presses and commands (its holds are
    // read when it is taken).
    TInputFrame collecting;
};
