/*
 * Fills a table with one row per file in the replay folder and acts on the row that is selected.
 * Reload() rebuilds the table together with the files and kept lists, which share its row numbers,
 * so an action turns the current row into a path through Selected(). Keep and Delete change the
 * folder, then call Reload() and put the selection back near where it was. Watch, Open file and a
 * drop hand a path to on_watch, and the window closes only when that returns true.
 */
#include "app/desktop/replayswindow.h"

#include "formats/replayfolder.h"
#include "formats/replayreader.h"
#include "playing/replaywatch.h"
#include "app/desktop/withname.h"

#include <QApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is that of the header labels set in the constructor; COLUMNS comes last, so it is the
// number of columns.
enum TColumn { DATE, PLAYERS, WINNER, LENGTH, KEPT, COLUMNS };

QString Html(const std::string& text)
{
    // The label that shows the players reads rich text, so a name such as "<b>" would otherwise be
    // taken for markup.
    return QString::fromStdString(text).toHtmlEscaped();
}

// The players as the side panel shows them: each name after a disc of the
// player's colour.
QString PlayersHtml(const TReplay& r)
{
    QStringList names;
    // The colour holds red in its lowest byte, then green, then blue: 0x0000ff gives red 255 and
    // is written "#ff0000". Both arguments go to a single arg() call, so a "%1" within a player's
    // name is left as it is.
    for (const TPlayerData& p : r.header.setup.players) {
        const QColor c(p.color & 0xff, (p.color >> 8) & 0xff, (p.color >> 16) & 0xff);
        names << QStringLiteral("<span style=\"color:%1\">&#9679;</span>&nbsp;%2").arg(c.name(), Html(p.name));
    }
    return names.join(QStringLiteral(" &nbsp;"));
}

// The two special winners must be ruled out before the last line, which uses the winner as an
// index into the players.
QString WinnerText(const TReplay& r)
{
    if (!r.end)
        return QCoreApplication::translate("TReplaysWindow", "(incomplete)");
    if (r.end->winner == WINNER_NOBODY)
        return QCoreApplication::translate("TReplaysWindow", "Nobody");
    if (r.end->winner == WINNER_STOPPED)
        return QCoreApplication::translate("TReplaysWindow", "(stopped)");
    return QString::fromStdString(r.header.setup.players[r.end->winner].name);
}

QTableWidgetItem* Item(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Leaves out the editable flag, or the double click that watches a replay would also open the
    // cell for typing.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

std::function<bool(const QString&)>& TReplaysWindow::Confirm()
{
    // Made at the first call and shared by all windows; since a reference is returned, assigning
    // to Confirm() replaces the question for each later delete.
    static std::function<bool(const QString&)> confirm = [](const QString& question) {
        // No unless the player says yes: Enter alone deletes nothing.
        return QMessageBox::question(QApplication::activeWindow(), QStringLiteral("ZozoviriRoduva"), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    return confirm;
}

// The table and the buttons must exist before Reload() at the end, which fills the one and enables
// or disables the others.
TReplaysWindow::TReplaysWindow(QWidget* parent, std::filesystem::path f) : QDialog(parent), folder(std::move(f))
{
    setWindowTitle(tr("Replays"));
    setAcceptDrops(true);
    resize(720, 420);
    table = WithName(new QTableWidget(0, COLUMNS, this), "list");
    table->setHorizontalHeaderLabels({tr("Date"), tr("Players"), tr("Winner"), tr("Length"), tr("Kept")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    // Each column as wide as what it holds, and the players whatever is
    // left: set once, so that a list filled again (after Keep, say) keeps
    // its shape.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would set this column back to its contents'
    // width.
    table->horizontalHeader()->setSectionResizeMode(PLAYERS, QHeaderView::Stretch);
    watch = WithName(new QPushButton(tr("Watch"), this), "watch");
    keep = WithName(new QPushButton(tr("Keep"), this), "keep");
    remove = WithName(new QPushButton(tr("Delete"), this), "delete");
    open = WithName(new QPushButton(tr("Open file..."), this), "open file");
    auto* close = WithName(new QPushButton(tr("Close"), this), "close");
    auto* hint = WithName(new QLabel(tr("Every game is recorded; the newest 200 stay (at most 100 MB), and a "
                                        "kept one always. Drop a replay file here to watch it."),
                                     this),
                          "hint");
    hint->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {watch, keep, remove, open})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    connect(watch, &QPushButton::clicked, this, &TReplaysWindow::WatchSelected);
    connect(keep, &QPushButton::clicked, this, &TReplaysWindow::KeepSelected);
    connect(remove, &QPushButton::clicked, this, &TReplaysWindow::DeleteSelected);
    connect(open, &QPushButton::clicked, this, &TReplaysWindow::OpenFile);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the first Reload(), so the row selected there already updates the buttons.
    connect(table, &QTableWidget::itemSelectionChanged, this, &TReplaysWindow::UpdateButtons);
    connect(table, &QTableWidget::cellDoubleClicked, this, &TReplaysWindow::WatchSelected);
    Reload();
}

// A replay that cannot be read still gets its row, so that it can be seen and deleted. Afterwards
// the first row is selected; callers that want another one select it themselves.
void TReplaysWindow::Reload()
{
    // Emptied before the rows go: should the table report a changed selection meanwhile,
    // Selected() finds no file for the row.
    files.clear();
    kept.clear();
    table->setRowCount(0);
    for (const TReplayFile& f : ListReplays(folder)) {
        const int row = table->rowCount();
        table->insertRow(row);
        // Added before the file is read, since reading may throw and files, kept and the table
        // must stay equally long.
        files.push_back(f.path);
        kept.push_back(f.kept);
        try {
            const TReplay r = ReadReplayFile(f.path);
            // The header's date is in seconds since 1970 and is shown in local time.
            const QDateTime date = QDateTime::fromSecsSinceEpoch(r.header.date);
            table->setItem(row, DATE, Item(date.toString(QStringLiteral("yyyy-MM-dd hh:mm"))));
            auto* players = new QLabel(PlayersHtml(r));
            players->setTextFormat(Qt::RichText);
            table->setCellWidget(row, PLAYERS, players);
            table->setItem(row, WINNER, Item(WinnerText(r)));
            table->setItem(row, LENGTH, Item(QString::fromStdString(TickTime(r.Ticks()))));
        } catch (const std::exception& e) {
            // The file name stands in for the date and the reason for the players; winner and
            // length stay blank.
            table->setItem(row, DATE, Item(QString::fromStdString(f.path.filename().string())));
            table->setItem(row, PLAYERS, Item(QString::fromUtf8(e.what())));
        }
        table->setItem(row, KEPT, Item(f.kept ? tr("kept") : QString()));
    }
    if (table->rowCount() > 0)
        table->selectRow(0);
    // An empty folder selects no row and so sends no signal, yet the buttons must still be
    // disabled.
    UpdateButtons();
}

std::filesystem::path TReplaysWindow::Selected() const
{
    const int row = table->currentRow();
    // The table can have a current row with nothing selected, and gives -1 when it has none; both
    // count as no file.
    if (row < 0 || row >= static_cast<int>(files.size()) || table->selectedItems().isEmpty())
        return {};
    return files[static_cast<std::size_t>(row)];
}

void TReplaysWindow::UpdateButtons()
{
    const bool any = !Selected().empty();
    watch->setEnabled(any);
    keep->setEnabled(any);
    remove->setEnabled(any);
    const int row = table->currentRow();
    // kept is looked up only when a file is selected, which also proves the row to be within the
    // list.
    keep->setText(any && kept[static_cast<std::size_t>(row)] ? tr("Don't keep") : tr("Keep"));
}

void TReplaysWindow::WatchSelected()
{
    const std::filesystem::path file = Selected();
    // Calling an empty std::function throws, so on_watch is tested first. When it returns false
    // the window stays open for another choice.
    if (!file.empty() && on_watch && on_watch(QString::fromStdString(file.string())))
        accept();
}

void TReplaysWindow::KeepSelected()
{
    const std::filesystem::path file = Selected();
    if (file.empty())
        return;
    // Noted now because Reload() moves the selection to the first row.
    const int row = table->currentRow();
    try {
        // Asks for the opposite of what the row shows, so the same button keeps a replay and lets
        // it go again. After a failure the list is read again all the same and shows the folder's
        // real state.
        KeepReplay(file, !kept[static_cast<std::size_t>(row)]);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("ZozoviriRoduva"), QString::fromUtf8(e.what()));
    }
    Reload();
    table->selectRow(std::min(row, table->rowCount() - 1));
}

void TReplaysWindow::DeleteSelected()
{
    const std::filesystem::path file = Selected();
    // The question is asked only when a file is selected.
    if (file.empty() || !Confirm()(tr("Delete the replay %1?").arg(QString::fromStdString(file.filename().string()))))
        return;
    const int row = table->currentRow();
    std::error_code ec;
    // With an error code nothing is thrown, and a file that is already gone is no error: the list
    // is just read again.
    std::filesystem::remove(file, ec);
    if (ec)
        QMessageBox::warning(this, QStringLiteral("ZozoviriRoduva"),
                             tr("%1: it cannot be deleted: %2").arg(QString::fromStdString(file.string()), QString::fromStdString(ec.message())));
    Reload();
    // The row that moved up takes the selection, or the new last one: deleting row 4 of 0 to 4
    // selects row 3.
    if (table->rowCount() > 0)
        table->selectRow(std::min(row, table->rowCount() - 1));
}

void TReplaysWindow::OpenFile()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Open a replay"), QString(),
                                                      tr("Replays (*.replay);;All files (*)"));
    // A cancelled dialog gives an empty name and changes nothing.
    if (!file.isEmpty() && on_watch && on_watch(file))
        accept();
}

QString DroppedReplay(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    // Links to the web are passed over. Neither the file's ending nor its contents are looked at
    // here.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

void TReplaysWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the drop only if the drag was accepted here.
    if (!DroppedReplay(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TReplaysWindow::dropEvent(QDropEvent* event)
{
    const QString file = DroppedReplay(event->mimeData());
    // As with Open file, a file that on_watch turns down leaves the window open.
    if (!file.isEmpty() && on_watch && on_watch(file))
        accept();
}
