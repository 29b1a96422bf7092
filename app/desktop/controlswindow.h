#pragma once
// The Controls window: every player's keys and gamepad buttons, one row per
// player and one column per action, a column for the player's pad and one
// for who plays the seat (a person, or the computer at a level), the match
// length, the sound's volume and the windows' language.
//
// Click a cell, then press a key or a pad button: that becomes the action's
// binding (Escape cancels). A key that another action uses is refused, or
// swapped if the player asks. While the window is open, every bound key and
// button that is held lights up in its cell, so that players can find out
// which keys their keyboard carries together. "Save" writes "controls.txt"
// (each player's remark line kept) and the pads' part of "settings.ini";
// closing otherwise discards the edits; "Defaults" restores the shipped
// keys and buttons.

#include "formats/controlsfile.h"
#include "game/playerdata.h"
#include "playing/computerplayers.h"
#include "app/desktop/settings.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;
class QPushButton;
class QTimer;
class TGamepads;

class TControlsWindow : public QDialog {
    Q_OBJECT

public:
    // pads may be absent: the pad column then stays empty.
    TControlsWindow(QWidget* parent, TGamepads* pads);
    ~TControlsWindow() override;

    // Fills the window: the keys and remarks of "controls.txt", where the
    // file gives no key the default key, marked as such (and no key where
    // another action has that one), and the pads' bindings and the pause
    // setting of settings; each row named with its player's name.
    void Load(const TSettings& settings, const TPlayerOptions& players);
    const TControls& Edited() const { return controls; }
    const TSettings& EditedSettings() const { return edited; }

    // Whether the action's key came from the defaults, not from the file.
    bool FromDefaults(std::int32_t player, TControlSlot action) const { return from_defaults[player][action]; }
    // Whether the cell is lit by a held key or button.
    bool Lit(std::int32_t player, TControlSlot action) const;

    // How messages reach the player (a message box unless replaced), and
    // how a swap is offered (a question; true swaps).
    std::function<void(const QString&)> report;
    std::function<bool(const QString&)> ask_swap;
    // Runs when Save has written "controls.txt", with the settings to keep
    // and write and the keys to play with; returns what went wrong, or ""
    // (the window then closes).
    std::function<QString(const TSettings&, const TKeyBindings&)> on_saved;

protected:
    bool event(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // An action, and a computer's seat, as the window words them.
    static QString ActionCaption(TControlSlot action);
    static QString SeatCaption(TBotLevel level);
    void StartCapture(std::int32_t player, TControlSlot action);
    // The player gave the action a key.
    void Bind(std::int32_t player, TControlSlot action, std::int32_t key);
    void EndCapture();
    void TakeKey(std::int32_t key);
    void TakePadInput(const TPadInput& input);
    void RestoreDefaults();
    void Save();
    void Refresh();
    void RefreshLights();

    TGamepads* pads;
    TControls controls;
    TPlayerOptions names;  // whose row is whose
    TSettings edited;
    bool file_was_bad = false;  // "controls.txt" could not be read when loaded
    TActionMask from_defaults{};  // keys the file did not give, until the player sets them
    std::optional<std::pair<std::int32_t, TControlSlot>> capturing;
    std::set<std::int32_t> held_keys;

    // Each found by its name, in quotes; a player's by the player's number
    // and what it is ("player 2 turn left", "player 2 pad").
    std::array<std::array<QPushButton*, ACTION_COUNT>, 4> cells{};  // "player 1 accelerate", ...
    std::array<QLabel*, 4> player_labels{};                          // "player 1": the number and name
    std::array<QLabel*, 4> pad_labels{};                             // "player 1 pad"
    // Who plays the seat: a person, or the computer, Easy to Hard.
    std::array<QComboBox*, 4> played_by{};  // "player 1 played by"
    QSpinBox* first_to = nullptr;           // "first to"
    QSlider* volume = nullptr;              // "volume"
    QCheckBox* mute = nullptr;              // "mute"
    // The windows' language: as the desktop, or a shipped one.
    QComboBox* language = nullptr;  // "language"
    // Under the table: which keys come from the defaults, which actions
    // have none; hidden when all is as the file gives it.
    QLabel* keys_note = nullptr;               // "keys note"
    QLabel* pause_label = nullptr;             // "pause keys"
    QCheckBox* pause_on_focus_loss = nullptr;  // "pause on focus loss"
    QPushButton* defaults = nullptr;           // "defaults"
    QPushButton* save = nullptr;               // "save"
    QPushButton* close_button = nullptr;       // "close"
    QTimer* lights = nullptr;                  // "lights timer": the held keys' cells
};
