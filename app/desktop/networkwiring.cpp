/*
 * Fills the callback slots of both windows with lambdas that forward to the other one. Requests,
 * status queries and the remembered fields go from the network window to the main window;
 * show_network alone goes the other way. The lambdas hold both windows by reference, so both must
 * outlive any call through them.
 */
#include "app/desktop/networkwiring.h"

#include "app/desktop/networkwindow.h"
#include "app/desktop/besidewindow.h"
#include "app/desktop/mainwindow.h"

#include <QScreen>

#include <optional>

void ConnectNetworkWindow(TNetworkWindow& network, TMainWindow& main_window)
{
    network.on_host = [&main_window](std::uint16_t port, const std::string& password) { main_window.HostGame(port, password); };
    network.on_join = [&main_window](const std::string& host, std::uint16_t port, const std::string& password) {
        main_window.JoinGame(host, port, password);
    };
    network.on_join_code = [&main_window](const std::string& code, const std::string& password) {
        main_window.JoinByCode(code, password);
    };
    network.on_leave = [&main_window] { main_window.LeaveGame(); };
    network.session = [&main_window] { return main_window.Net(); };
    network.farewell = [&main_window] { return main_window.NetFarewell(); };
    network.load_fields = [&main_window] {
        const TSettings& s = main_window.Settings();
        // Filled by position, so the order here must follow the order of TFields.
        return TNetworkWindow::TFields{s.net_port,    s.net_address,     s.net_join_port, s.net_players,
                                       s.net_input_delay, s.net_lockstep, s.net_rendezvous};
    };
    network.keep_fields = [&main_window](const TNetworkWindow::TFields& f) {
        // Starts from a copy of the current settings, so that those the network window has no
        // field for keep their values.
        TSettings s = main_window.Settings();
        s.net_port = f.host_port;
        s.net_address = f.address;
        s.net_join_port = f.join_port;
        s.net_players = f.players;
        s.net_input_delay = f.input_delay;
        s.net_lockstep = f.lockstep;
        s.net_rendezvous = f.rendezvous;
        if (const QString error = main_window.ApplySettings(s); !error.isEmpty())
            TMainWindow::ErrorReporter()(error);
    };
    // The flag lives in the lambda, hence mutable: only the first showing places the window, and
    // later ones leave it where the user put it.
    main_window.show_network = [&network, &main_window, placed = false]() mutable {
        // Beside the game rather than over it, where the screen has room.
        if (!placed) {
            placed = true;
            network.adjustSize();
            const QRect frame = network.frameGeometry();
            // PlaceBeside is given frame sizes but resize() takes the inside, so the borders are
            // added before and taken off after: with borders of 16, a place 380 wide gives a
            // window 364 wide.
            const int decoration = frame.width() - network.width();
            if (const std::optional<QRect> place =
                    PlaceBeside(main_window.frameGeometry(), main_window.screen()->availableGeometry(), frame.size(),
                                network.minimumWidth() + decoration)) {
                network.move(place->topLeft());
                network.resize(place->width() - decoration, network.height());
            }
        }
        network.show();
        network.raise();
        network.activateWindow();
    };
}
