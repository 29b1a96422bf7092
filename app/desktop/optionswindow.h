#pragma once
// The options window: each player's name, "Speed up" (acceleration),
// "Handling" (turning rate) and colour, in a block of the player's own; under
// them, a line that names two colours someone could not tell apart, and
// whether each disc carries its player's number.
// "Save options" keeps the edits in the options it edits and in their file
// and closes the window; closing it otherwise discards them.

#include "app/desktop/playerblock.h"
#include "game/playerdata.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

class TOptionsWindow : public QDialog {
    Q_OBJECT

public:
    // Edits options, which must outlive the window.
    TOptionsWindow(QWidget* parent, TPlayerOptions& options);
    ~TOptionsWindow() override;

    // How errors reach the user; a message box unless replaced (tests).
    std::function<void(const QString&)> report_error;

    // What "Save options" does with the disc numbers' box once the options
    // are written; returns "" or what went wrong.
    std::function<QString(bool)> on_disc_numbers;

    // Shows the options as they stand.
    void ShowOptions();
    // Ticks the disc numbers' box or clears it.
    void SetDiscNumbers(bool on);
    // Takes the edits into the options. Every whole-number field is checked
    // first: on a bad one nothing is changed and the returned text says
    // which field is wrong and why; empty when the options were taken.
    QString TakeEdits();
    // What "Save options" does: takes the edits and writes the options'
    // file, then closes; what goes wrong is reported and keeps it open.
    void Save();

private:
    // Names the first two colours that look alike (or a colour that looks
    // like the arena) to some kind of vision; empty while all are distinct.
    void WarnOfLookAlikes();

    TPlayerOptions& options;
    QLabel* colour_warning = nullptr;  // "colour warning"
    QCheckBox* disc_numbers = nullptr;  // "disc numbers"

    QPushButton* save_button = nullptr;  // "save": "Save options"
    std::array<std::unique_ptr<TPlayerBlock>, 4> players;
};
