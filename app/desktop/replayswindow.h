#pragma once
// The Replays window: the player's recorded games, newest first, with
// their date, players in their colours, winner and length; Watch, Keep (a
// kept game is never removed to make room), Delete and Open file, and a
// replay file dropped on the window is watched too.

#include <QDialog>

#include <filesystem>
#include <functional>
#include <vector>

class QMimeData;
class QPushButton;
class QTableWidget;

class TReplaysWindow : public QDialog {
    Q_OBJECT

public:
    TReplaysWindow(QWidget* parent, std::filesystem::path folder);

    // Reads the folder again.
    void Reload();
    // Watches the selected replay: on_watch gets its file and the window closes.
    void WatchSelected();
    void KeepSelected();
    void DeleteSelected();
    void OpenFile();

    // The main window watches the file; false when it could not.
    std::function<bool(const QString& file)> on_watch;
    // Asks before a replay is deleted; a message box unless replaced (tests).
    static std::function<bool(const QString& question)>& Confirm();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The file of the selected row; empty for none.
    std::filesystem::path Selected() const;
    void UpdateButtons();

    std::filesystem::path folder;
    std::vector<std::filesystem::path> files;  // row by row
    std::vector<bool> kept;
    // Each found by its name, in quotes.
    QTableWidget* table;  // "list"
    QPushButton* watch;   // "watch"
    QPushButton* keep;    // "keep": Keep or Don't keep
    QPushButton* remove;  // "delete"
    QPushButton* open;    // "open file"
};

// A file a drag brings that may be a replay: the first local file, or
// nothing.
QString DroppedReplay(const QMimeData* mime);
