#pragma once
// One player's block of the Options window: the heading ("Player 2"), the
// name, "Speed up" (acceleration) and "Handling" (turning rate), each beside
// its caption, and the colour. It places its controls in the player's
// quarter of the window it is given, which owns them; each is named after
// the player ("player 2", "player 2 name", "player 2 speed up caption",
// "player 2 handling", "player 2 red", ...).

#include "app/desktop/colorpicker.h"
#include "game/playerdata.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

class TPlayerBlock {
    Q_DECLARE_TR_FUNCTIONS(TPlayerBlock)

public:
    // The block of player (0 to 3) on owner.
    TPlayerBlock(QWidget* owner, std::int32_t player);

    // Shows the player's options in the fields.
    void Show(const TPlayerData& p);
    // Reads the fields into p. Where a whole-number field holds no whole
    // number, p is left as it was, the field takes the focus with its text
    // selected, and the returned text says which field it is and why;
    // otherwise it is empty.
    QString Read(TPlayerData& p) const;
    // The colour the sliders show now.
    TColor Colour() const { return colour.Value(); }
    // The name the field shows now, or "Player 2" while it is empty.
    QString Name() const;
    // Runs changed whenever the name or the colour is edited.
    void OnEdited(const std::function<void()>& changed);

private:
    // A field beside its caption, a row of the block.
    struct TField {
        QLineEdit* edit = nullptr;
        QLabel* caption = nullptr;
    };
    TField MakeField(QWidget* owner, int row, const QString& caption, const char* what) const;
    // The field's whole number into value; what is wrong with it otherwise.
    QString ReadWhole(const TField& field, std::int32_t& value) const;

    std::int32_t player;
    QPoint corner;  // the block's top left
    QLabel* heading;
    TColorPicker colour;
    TField name;
    TField speed_up;
    TField handling;
};
