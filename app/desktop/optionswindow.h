#pragma once
// The options window: each player's name, "Speed up" (acceleration),
// "Handling" (turning rate) and colour. "Save options" keeps the edits in
// the options it edits and in their file and closes the window; closing it
// otherwise discards them.

#include "app/desktop/colorpicker.h"
#include "game/playerdata.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class TOptionsWindow : public QDialog {
    Q_OBJECT

public:
    // Edits options, which must outlive the window.
    TOptionsWindow(QWidget* parent, TPlayerOptions& options);
    ~TOptionsWindow() override;

    QPushButton* stop_button = nullptr;  // "Save options"
    std::int32_t options_size = 0;
    std::array<QString, 11> options_caption;
    std::array<std::array<QLineEdit*, 10>, 5> edit{};
    std::array<bool, 5> edit_int{};
    std::array<std::array<QLabel*, 10>, 5> cap{};
    std::array<QLabel*, 5> player_label{};
    std::array<std::unique_ptr<TColorPicker>, 5> color_picker;

    // How errors reach the user; a message box unless replaced (tests).
    std::function<void(const QString&)> report_error;

    // Shows the options as they stand.
    void ShowOptions();
    // Takes the edits into the options. Every whole-number field is checked
    // first: on a bad one nothing is changed and the returned text says
    // which field is wrong and why; empty when the options were taken.
    QString TakeEdits();
    void StopClicked();

private:
    void SetUpGame();

    TPlayerOptions& options;
};
