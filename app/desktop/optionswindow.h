#pragma once
// The options window: each player's name, "Speed up" (acceleration),
// "Handling" (turning rate) and colour, in a block of the player's own.
// "Save options" keeps the edits in the options it edits and in their file
// and closes the window; closing it otherwise discards them.

#include "app/desktop/playerblock.h"
#include "game/playerdata.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QPushButton;

class TOptionsWindow : public QDialog {
    Q_OBJECT

public:
    // Edits options, which must outlive the window.
    TOptionsWindow(QWidget* parent, TPlayerOptions& options);
    ~TOptionsWindow() override;

    // How errors reach the user; a message box unless replaced (tests).
    std::function<void(const QString&)> report_error;

    // Shows the options as they stand.
    void ShowOptions();
    // Takes the edits into the options. Every whole-number field is checked
    // first: on a bad one nothing is changed and the returned text says
    // which field is wrong and why; empty when the options were taken.
    QString TakeEdits();
    // What "Save options" does: takes the edits and writes the options'
    // file, then closes; what goes wrong is reported and keeps it open.
    void Save();

private:
    TPlayerOptions& options;
    QPushButton* save_button = nullptr;  // "save": "Save options"
    std::array<std::unique_ptr<TPlayerBlock>, 4> players;
};
