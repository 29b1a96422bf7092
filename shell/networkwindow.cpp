/*
 * Fills the network form's callbacks with lambdas that pass its requests to the main window, and
 * gives the main window the one that opens the form. The lambdas hold references, so both windows
 * must outlive any call through them.
 */
#include "shell/networkwindow.h"

#include "net/networkform.h"
#include "shell/besidewindow.h"
#include "shell/particlesystemform.h"

#include <QScreen>

#include <optional>

void ConnectNetworkWindow(TNetworkForm& network, TForm1& form1)
{
    network.on_host = [&form1](std::uint16_t port, const std::string& password) { form1.HostGame(port, password); };
    network.on_join = [&form1](const std::string& host, std::uint16_t port, const std::string& password) {
        form1.JoinGame(host, port, password);
    };
    network.on_leave = [&form1] { form1.LeaveGame(); };
    network.session = [&form1] { return form1.Net(); };
    network.farewell = [&form1] { return form1.NetFarewell(); };
    network.load_fields = [&form1] {
        const TSettings& s = form1.Settings();
        return TNetworkForm::TFields{s.net_port, s.net_address, s.net_join_port, s.net_players};
    };
    // Starts from a copy of the current settings, so those the form has no field for go back
    // unchanged.
    network.keep_fields = [&form1](const TNetworkForm::TFields& f) {
        TSettings s = form1.Settings();
        s.net_port = f.host_port;
        s.net_address = f.address;
        s.net_join_port = f.join_port;
        s.net_players = f.players;
        if (const QString error = form1.ApplySettings(s); !error.isEmpty())
            TForm1::ErrorReporter()(error);
    };
    // placed lives in the lambda, so only the first opening positions the window; later ones leave
    // it where it was moved.
    form1.show_network = [&network, &form1, placed = false]() mutable {
        // Beside the game rather than over it, where the screen has room.
        if (!placed) {
            placed = true;
            network.adjustSize();
            const QRect frame = network.frameGeometry();
            const int decoration = frame.width() - network.width();
            if (const std::optional<QRect> place =
                    PlaceBeside(form1.frameGeometry(), form1.screen()->availableGeometry(), frame.size(),
                                network.minimumWidth() + decoration)) {
                // move takes the frame's corner, resize the size inside the frame: a frame of 420
                // around 400 makes a place 360 wide give 340.
                network.move(place->topLeft());
                network.resize(place->width() - decoration, network.height());
            }
        }
        network.show();
        network.raise();
        network.activateWindow();
    };
}
