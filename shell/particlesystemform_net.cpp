// The main window in a network game: hosting, joining and leaving, and the
// game loop's timer pumping the network game in place of the loop.

#include "shell/particlesystemform.h"

#include "game/game.h"
#include "replays/replayfolder.h"
#include "shell/bitmapview.h"
#include "shell/framepainter.h"
#include "shell/gameloop.h"

#include <QPushButton>

TNetPlay::TLocal TForm1::LocalPlayers() const
{
    TNetPlay::TLocal local;
    for (std::int32_t p = 0; p < settings.net_players && p < 4; ++p)
        local.players.push_back(p);
    local.computer = settings.seats;
    return local;
}

void TForm1::HostGame(std::uint16_t port)
{
    StopWatching();
    LeaveGame();
    loop->Stop();
    ClearLog();
    netplay = TNetPlay::Host(*game, port, LocalPlayers(), ReplaysFolder());
    LogLine("Hosting on port " + std::to_string(port));
}

void TForm1::JoinGame(const std::string& host, std::uint16_t port)
{
    StopWatching();
    LeaveGame();
    loop->Stop();
    ClearLog();
    netplay = TNetPlay::Join(*game, host, port, LocalPlayers(), ReplaysFolder());
    LogLine("Joining " + host + ":" + std::to_string(port));
}

void TForm1::LeaveGame()
{
    if (!netplay)
        return;
    netplay.reset();  // the game goes without a trace; its replay is kept
    bots.Seat(bots.Seats(), game->Seed());  // who plays each seat here, as the panel names them
    frames->FillArena(RGBToColor(255, 255, 255));
    Image1->update();
    RedrawIdle();
}

void TForm1::Button6Click()
{
    if (show_network)
        show_network();
}

void TForm1::NetTick()
{
    // A tick's message (the winner) runs the timers while it is shown.
    if (in_net_tick)
        return;
    in_net_tick = true;
    Guarded([this] {
        const std::vector<TGameEvent> events = netplay->Pump();
        CarryOut(events, *this);
        if (netplay->Client().State() == TNetClientState::FAILED) {
            const std::filesystem::path report = netplay->Client().DesyncFile();
            const std::string why =
                netplay->Client().Error() + (report.empty() ? "" : "\nThe report: " + report.string());
            LeaveGame();
            ErrorReporter()(QString::fromStdString(why));
        }
    });
    in_net_tick = false;
}
