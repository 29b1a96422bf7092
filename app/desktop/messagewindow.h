#pragma once
// The message window that announces the end of a game.
//
// Keys are ignored for its first second: a player who is still holding or
// hammering a key when the game ends must not close it unseen.

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QPushButton;

class TMessageWindow : public QDialog {
    Q_OBJECT

public:
    // Carriage returns in str are line breaks.
    TMessageWindow(QWidget* owner, const QString& str);

    static constexpr int KEY_GUARD_MS = 1000;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label;    // "text"
    QPushButton* ok;  // "ok"
    QElapsedTimer shown;
};
