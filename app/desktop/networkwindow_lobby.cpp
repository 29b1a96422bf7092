// The Network window as the game is now: which fields may change, the
// lobby's seats, the status line and the hint for a host.

#include "app/desktop/languages.h"
#include "app/desktop/networkwindow.h"

#include "app/desktop/hostinghint.h"
#include "app/desktop/netplay.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// How a machine's packets reach the host, as the lobby says it.
QString PathWords(TNetPath path)
{
    switch (path) {
    case TNetPath::DIRECT:
        break;
    case TNetPath::ROUTER:
        return QStringLiteral("router-opened");
    case TNetPath::PUNCHED:
        return QStringLiteral("punched");
    case TNetPath::RELAYED:
        return QStringLiteral("relayed");
    }
    return QStringLiteral("direct");
}

// A machine's round trip to the host (this machine's as it measures it, the
// others' as the host does) and its path: "48 ms, punched".
QString RoundTrip(const TNetClient& client, const TLobbyPacket& lobby, std::size_t machine)
{
    // The index comes from the lobby packet, so one outside the machine list gives an empty text
    // instead of a read past its end.
    if (machine >= lobby.machines.size())
        return {};
    const int ms = machine == lobby.you ? static_cast<int>(client.RoundTripMs()) : lobby.machines[machine].round_trip_ms;
    return QStringLiteral("%1 ms, %2").arg(ms).arg(PathWords(lobby.machines[machine].path));
}

QString MachineName(const TLobbyPacket& lobby, std::size_t machine)
{
    // Indexes count from 0 and the names from 1: index 2 reads "machine 3".
    return machine == lobby.you ? TNetworkWindow::tr("this machine") : TNetworkWindow::tr("machine %1").arg(machine + 1);
}

// What a host's friends need beyond its home: the router's answer and where
// they join, and the invite code the rendezvous gave.
QString HostHint(const TNetPlay& net)
{
    QString hint = Text(HostingHint(net.PortMapping(), net.Port(), TNetPlay::OwnAddresses(), SayTranslated));
    if (!net.Rendezvous())
        return hint;
    const QString through = Text(net.Rendezvous()->ToString());
    // One copy, taken under the lock in Invite, serves the tests and the text below, so they agree
    // even if the host's thread writes an answer meanwhile.
    const std::optional<TNetPlay::TInvite> invite = net.Invite();
    if (!invite)
        hint += TNetworkWindow::tr("\nAsking the rendezvous %1 for an invite code...").arg(through);
    else if (invite->code)
        hint += TNetworkWindow::tr("\nInvite code: %1 (friends type it under Join a game, with the rendezvous %2)")
                    .arg(Text(*invite->code), through);
    else
        hint += TNetworkWindow::tr("\nThe rendezvous %1 gave no invite code: %2").arg(through, Text(invite->failure));
    return hint;
}

} // namespace

// Runs on the timer, on show and after actions, with or without a game. It fetches the session
// once and hands that on, so the fields, lobby and status of one pass are about the same game.
void TNetworkWindow::Refresh()
{
    TNetPlay* net = session ? session() : nullptr;
    const bool in = net != nullptr;
    // Kept for the lockstep box's handler in the constructor, which must not enable the input
    // delay during a game; the rule for input_delay below has to match that handler's.
    session_now = in;
    for (QWidget* w : std::initializer_list<QWidget*>{host_port, host, address, join_port, join, players, password,
                                                      lockstep, invite, join_code, rendezvous})
        w->setEnabled(!in);
    input_delay->setEnabled(!in && !lockstep->isChecked());
    leave->setEnabled(in);
    const TNetClient* client = in ? &net->Client() : nullptr;
    const TNetClientState state = client ? client->State() : TNetClientState::FAILED;
    // A machine that holds no seat watches, so it cannot start the game, and once play begins the
    // button goes dead.
    start->setEnabled(in && state == TNetClientState::LOBBY && client->Seats() != 0);
    ShowLobby(client);
    ShowStatus(net);
    if (in && net->Hosting())
        hint->setText(HostHint(*net));
    else
        hint->clear();
}

void TNetworkWindow::ShowLobby(const TNetClient* client)
{
    const TLobbyPacket* seen = client && client->Lobby() ? &*client->Lobby() : nullptr;
    // A row has three forms: a taken seat with its player, a free seat in a known lobby that
    // promises a computer player, and a blank one when there is no lobby to show.
    for (std::int32_t s = 0; s < 4; ++s) {
        QString name = tr("(the computer, at the start)"), machine, rtt;
        QColor colour = Qt::transparent;
        // taken holds a bit for each seat: 5 is binary 101, so seats 0 and 2 are taken and the
        // rows "Seat 1" and "Seat 3" are filled.
        if (seen && (seen->taken >> s & 1U)) {
            const auto i = static_cast<std::size_t>(s);
            const TPlayerData& p = seen->players[i];
            name = Text(p.name);
            // Red is in the low byte: 0x204080 gives red 128, green 64 and blue 32.
            colour = QColor::fromRgb(p.color & 0xff, p.color >> 8 & 0xff, p.color >> 16 & 0xff);
            const std::uint8_t m = seen->machine_of_seat[i];
            machine = MachineName(*seen, m);
            rtt = RoundTrip(*client, *seen, m);
        } else if (!seen) {
            name.clear();
        }
        auto set = [this, s](int column, const QString& text) {
            // An item is made the first time and belongs to the table from then on; later passes
            // reuse it. Texts and colour are set even when empty or transparent, so a seat that
            // was given up keeps nothing of its player.
            auto* item = lobby->item(s, column);
            if (!item)
                lobby->setItem(s, column, item = new QTableWidgetItem);
            item->setText(text);
            return item;
        };
        set(0, name);
        set(1, QString())->setBackground(colour);
        set(2, machine);
        set(3, rtt);
    }
}

// Without a client, the reason of a failed attempt comes before the farewell of the last game, and
// the general invitation comes last. A client state with no branch here leaves the text as it was.
void TNetworkWindow::ShowStatus(TNetPlay* net)
{
    const TNetClient* client = net ? &net->Client() : nullptr;
    const TNetClientState state = client ? client->State() : TNetClientState::FAILED;
    const std::string last_word = farewell ? farewell() : std::string();
    if (!client)
        status->setText(!problem.isEmpty()     ? problem
                        : !last_word.empty() ? Text(last_word)
                                             : tr("Host a game for friends, or join one."));
    else if (state == TNetClientState::CONNECTING)
        status->setText(tr("Connecting to %1... (%2 s, at most %3)")
                            .arg(Text(client->Host()))
                            .arg(client->ConnectingMs() / 1000)
                            .arg(TNetClient::CONNECT_LIMIT_MS / 1000));
    else if (state == TNetClientState::LOBBY) {
        const TLobbyPacket* seen = client->Lobby() ? &*client->Lobby() : nullptr;
        // Having no seat has two causes, told apart by the players box: 0 was chosen, or seats
        // were wanted and none was free.
        QString text = client->Seats() != 0 ? tr("In the lobby. The host starts the game; empty seats "
                                                             "get computer players.")
                       : players->value() == 0 ? tr("In the lobby, watching.")
                                               : tr("In the lobby, watching: every seat is taken.");
        QString watching;
        if (seen)
            for (const std::size_t m : WatchingMachines(*seen))
                watching += (watching.isEmpty() ? QString() : QStringLiteral(", ")) + MachineName(*seen, m) +
                            QStringLiteral(" (%1)").arg(RoundTrip(*client, *seen, m));
        if (!watching.isEmpty())
            text += QStringLiteral("\nWatching: ") + watching + QLatin1Char('.');
        status->setText(text);
    } else if (state == TNetClientState::PLAYING && status->text() != tr("Playing.")) {
        // The game is in the main window: this one steps aside.
        status->setText(tr("Playing."));
        // The test of the text above lets this happen once, on entering play; a player who opens
        // the window again during the game keeps it open.
        hide();
    }
}
