// The main window in a network game: hosting, joining and leaving, and the
// game loop's timer pumping the network game in place of the loop.

#include "app/desktop/languages.h"
#include "app/desktop/mainwindow.h"

#include "game/game.h"
#include "game/gametick.h"
#include "app/desktop/endmessage.h"
#include "formats/replayfolder.h"
#include "app/desktop/bitmapview.h"
#include "app/desktop/messagewindow.h"
#include "app/desktop/framepainter.h"
#include "playing/gameloop.h"
#include "formats/controlsfile.h"
#include "net/figureslines.h"

#include <QTimer>
#include <QPushButton>

#include <cstdio>

namespace {

// How long an announcement stays over the arena.
constexpr qint64 kAnnouncementMs = 4000;
// The ticks drawn at once after a change of this machine's own input.
constexpr std::int32_t kEagerTicks = 5;

} // namespace

TNetPlay::TLocal TMainWindow::LocalPlayers()
{
    TNetPlay::TLocal local;
    for (std::int32_t p = 0; p < settings.net_players && p < 4; ++p)
        local.players.push_back(p);
    local.options = loop->Options();
    local.computer = settings.seats;
    local.input = &input;
    // The people here play with the keys of "controls.txt" as it is now, as
    // Start reads them for a game at this machine: what is wrong with the
    // file is said before a network game is begun, not found in it.
    bool people = false;
    for (const std::int32_t p : local.players)
        people |= !local.computer[static_cast<std::size_t>(p)];
    if (people) {
        TKeyBindings keys = input.Bindings();
        try {
            LoadKeyBindings(keys);
        } catch (...) {
            input.SetBindings(keys);
            throw;
        }
        input.SetBindings(keys);
    }
    local.lockstep = settings.net_lockstep;
    local.input_delay = settings.net_input_delay;
    local.rendezvous = ParseHostAndPort(settings.net_rendezvous);
    return local;
}

void TMainWindow::MakeRoomForNetGame()
{
    // Nothing else plays here meanwhile, and the log begins afresh.
    StopWatching();
    LeaveGame();
    StopPlaying();
    ClearLog();
    net_farewell.clear();
}

void TMainWindow::HostGame(std::uint16_t port, const std::string& password)
{
    const TNetPlay::TLocal local = LocalPlayers();
    MakeRoomForNetGame();
    netplay = TNetPlay::Host(*game, *this, port, password, local, ReplaysFolder());
    LogLine(tr("Hosting on port %1").arg(port).toStdString());
}

void TMainWindow::JoinGame(const std::string& host, std::uint16_t port, const std::string& password)
{
    const TNetPlay::TLocal local = LocalPlayers();
    MakeRoomForNetGame();
    netplay = TNetPlay::Join(*game, *this, host, port, password, local, ReplaysFolder());
    LogLine(tr("Joining %1:%2").arg(QString::fromStdString(host)).arg(port).toStdString());
}

void TMainWindow::JoinByCode(const std::string& typed, const std::string& password)
{
    const TInviteCode code = TInviteCode::Parse(typed);
    const TNetPlay::TLocal local = LocalPlayers();
    MakeRoomForNetGame();
    netplay = TNetPlay::JoinByCode(*game, *this, code, password, local, ReplaysFolder());
    LogLine(tr("Joining %1 through %2")
                .arg(QString::fromStdString(code.Shown()), QString::fromStdString(local.rendezvous->ToString()))
                .toStdString());
}

void TMainWindow::LeaveGame()
{
    if (!netplay)
        return;
    netplay.reset();  // the game goes without a trace; its replay is kept
    if (net_message)
        net_message->close();
    net_announcements.clear();
    bots.Seat(game->State(), bots.Seats(), game->Seed());  // who plays each seat here, as the panel names them
    frames->FillArena(RGBToColor(255, 255, 255));
    arena_view->update();
    RedrawIdle();
}

void TMainWindow::NetworkClicked()
{
    if (show_network)
        show_network();
}

std::string TMainWindow::NetNote() const
{
    if (!netplay)
        return {};
    const TNetClient& client = netplay->Client();
    // Over the last picture of a game, the way to the next.
    if (client.State() == TNetClientState::LOBBY && client.Seats() != 0 && game->Phase() == TGamePhase::OVER)
        return tr("Start begins the next game").toStdString();
    std::string note = client.Waiting();
    for (const TNetAnnouncement& a : net_announcements)
        if (a.shown.elapsed() < kAnnouncementMs)
            note += (note.empty() ? "" : "\n") + a.text;
    return note;
}

TArenaOverlay TMainWindow::NetOverlay() const
{
    TArenaOverlay over;
    if (!netplay)
        return over;
    over.note = NetNote();
    over.shifts = &netplay->Shifts();
    const TNetClient& client = netplay->Client();
    if (net_figures_shown && client.State() == TNetClientState::PLAYING)
        over.figures = FiguresLines(client.Figures(), client.OwnFigures(), client.Seats(), game->Setup().players);
    return over;
}

void TMainWindow::FollowNetGame()
{
    TNetClient& client = netplay->Client();
    for (std::string& text : client.TakeAnnouncements()) {
        std::fprintf(stderr, "%s\n", text.c_str());  // and in the terminal, for the record
        net_announcements.push_back({std::move(text), {}});
        net_announcements.back().shown.start();
    }
    std::erase_if(net_announcements, [](const TNetAnnouncement& a) { return a.shown.elapsed() >= kAnnouncementMs; });
    // A new game: the last one's message has had its time.
    if (client.State() == TNetClientState::PLAYING && net_message)
        net_message->close();
    // A key pressed or let go here is drawn as soon as its tick is played,
    // and so are the few ticks after it, not at the next frames: the player
    // sees their own disc answer at once, though a turn or a start moves it
    // by less than a pixel a tick.
    if (client.TakeOwnChangeShown())
        eager_ticks = kEagerTicks;
    if (eager_ticks > 0 && netplay->TicksPlayed() > 0 && client.State() == TNetClientState::PLAYING &&
        game->Phase() == TGamePhase::RUNNING) {
        eager_ticks -= static_cast<std::int32_t>(netplay->TicksPlayed());
        Redraw();
        redraw_timer->start();
    }
    if (client.TakeGameEnded()) {
        // Every machine shows the game's last tick under its end's message,
        // and goes on answering the network while it is open.
        frames->DrawWorld(game->State(), NetOverlay());
        panel_view->update();
        arena_view->update();
        if (const std::optional<TGameEvent>& over = netplay->GameOver())
            ShowNetMessage(GameOverMessage(game->State(), *over, readme, SayTranslated));
    }
    if (client.State() == TNetClientState::CLOSED) {
        net_farewell = client.Farewell();
        LeaveGame();
    } else if (client.State() == TNetClientState::FAILED) {
        const std::filesystem::path report = client.DesyncFile();
        const std::string why = client.Error() + (report.empty() ? "" : "\nThe report: " + report.string());
        LeaveGame();
        ErrorReporter()(QString::fromStdString(why));
    }
}

void TMainWindow::ShowNetMessage(const std::string& text)
{
    if (net_message)
        net_message->close();
    auto* message = new TMessageWindow(this, QString::fromStdString(text));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setModal(false);
    net_message = message;
    message->show();
}
