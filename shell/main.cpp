#include "input/controlsform.h"
#include "net/networkform.h"
#include "options/optionsform.h"
#include "replays/replayfolder.h"
#include "replays/replaysform.h"
#include "shell/appicon.h"
#include "shell/datafolder.h"
#include "shell/particlesystemform.h"
#include "shell/quitsignals.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // From here on, a logout or ^C ends the program through the windows'
    // destructors, which write the options.
    TQuitOnSignals quit_on_signals;
    QApplication::setApplicationName(QStringLiteral("ZozoviriRoduva"));
    QApplication::setDesktopFileName(QStringLiteral(ZOZO_APP_ID));
    QApplication::setWindowIcon(MakeAppIcon());
    // Installed, the game plays in the player's own folder; from a build
    // tree, in the working directory. Before any window reads a file.
    const TDataFolder data = EnterDataFolder(ExecutableFolder(), std::getenv("XDG_DATA_HOME"), HomeFolder().c_str());
    // Created in this order and destroyed in the reverse one: the controls
    // and options windows go first, then the main window, which writes the
    // options.
    TForm1 form1;
    TForm2 form2(&form1);
    form1.show_options = [&form2] {
        form2.LoadGameDataToElements();
        form2.exec();
    };
    TControlsForm controls(&form1, form1.Pads());
    controls.on_saved = [&form1](const TSettings& s) { return form1.ApplySettings(s); };
    form1.show_controls = [&form1, &controls] {
        controls.Load(form1.Settings());
        controls.exec();
    };
    TReplaysForm replays(&form1, ReplaysFolder());
    replays.on_watch = [&form1](const QString& file) { return form1.WatchReplay(file); };
    form1.show_replays = [&replays] {
        replays.Reload();
        replays.exec();
    };
    TNetworkForm network(&form1);
    network.on_host = [&form1](std::uint16_t port) { form1.HostGame(port); };
    network.on_join = [&form1](const std::string& host, std::uint16_t port) { form1.JoinGame(host, port); };
    network.on_leave = [&form1] { form1.LeaveGame(); };
    network.session = [&form1] { return form1.Net(); };
    network.load_fields = [&form1] {
        const TSettings& s = form1.Settings();
        return TNetworkForm::TFields{s.net_port, s.net_address, s.net_join_port, s.net_players};
    };
    network.keep_fields = [&form1](const TNetworkForm::TFields& f) {
        TSettings s = form1.Settings();
        s.net_port = f.host_port;
        s.net_address = f.address;
        s.net_join_port = f.join_port;
        s.net_players = f.players;
        if (const QString error = form1.ApplySettings(s); !error.isEmpty())
            TForm1::ErrorReporter()(error);
    };
    form1.show_network = [&network, &form1, placed = false]() mutable {
        // Beside the game rather than over it, where the screen has room.
        if (!placed) {
            placed = true;
            network.adjustSize();
            const QRect game = form1.frameGeometry();
            const QRect screen = form1.screen()->availableGeometry();
            const int width = network.frameGeometry().width();
            if (game.right() + width < screen.right())
                network.move(game.right() + 1, game.top());
            else if (game.left() - width > screen.left())
                network.move(game.left() - width, game.top());
        }
        network.show();
        network.raise();
        network.activateWindow();
    };
    form1.show();
    // zozoviriroduva --host PORT or --join HOST:PORT opens the network
    // game at once, with the lobby in view.
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QStringLiteral("--host") || args[i] == QStringLiteral("--join")) {
            const QString where = args[i + 1];
            const bool hosting = args[i] == QStringLiteral("--host");
            QTimer::singleShot(0, &form1, [&form1, &network, where, hosting] {
                const qsizetype colon = where.lastIndexOf(QLatin1Char(':'));
                bool ok = false;
                const uint port = (hosting ? where : where.mid(colon + 1)).toUInt(&ok);
                try {
                    if (!ok || port == 0 || port > 65535 || (!hosting && colon <= 0))
                        throw TNetError(hosting ? "--host needs a port, such as --host 40123"
                                                : "--join needs an address and a port, such as --join 192.168.1.5:40123");
                    if (hosting)
                        form1.HostGame(static_cast<std::uint16_t>(port));
                    else
                        form1.JoinGame(where.left(colon).toStdString(), static_cast<std::uint16_t>(port));
                } catch (const std::exception& e) {
                    TForm1::ErrorReporter()(QString::fromUtf8(e.what()));
                    return;
                }
                form1.show_network();
            });
        }
    if (!data.problem.empty())
        QTimer::singleShot(0, &form1, [problem = QString::fromStdString(data.problem)] {
            TForm1::ErrorReporter()(problem);
        });
    return QApplication::exec();
}
