#include "app/desktop/controlswindow.h"
#include "app/desktop/networkwindow.h"
#include "app/desktop/optionswindow.h"
#include "formats/replayfolder.h"
#include "app/desktop/replayswindow.h"
#include "app/desktop/appicon.h"
#include "app/desktop/commandline.h"
#include "app/desktop/datafolder.h"
#include "app/desktop/languages.h"
#include "app/desktop/settings.h"
#include "app/desktop/networkwiring.h"
#include "app/desktop/mainwindow.h"
#include "playing/gameloop.h"
#include "app/desktop/quitsignals.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // --help and --version answer before any window, and need no display.
    const TCommandLine command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
    case TCommandLine::TAction::HELP:
        std::fputs(CommandLineUsage().c_str(), stdout);
        return 0;
    case TCommandLine::TAction::VERSION:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case TCommandLine::TAction::BAD:
        std::fprintf(stderr, "zozoviriroduva: %s\n%s", command.error.c_str(), CommandLineUsage().c_str());
        return 2;
    case TCommandLine::TAction::PLAY:
        break;
    }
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
    // Every window is made in the language of settings.ini, or the desktop's.
    const TLanguages languages(app, LoadLanguageSetting());
    // Created in this order and destroyed in the reverse one: the controls
    // and options windows go first, then the main window, which writes the
    // options.
    TMainWindow main_window;
    TOptionsWindow options_window(&main_window, main_window.Loop().Options());
    main_window.show_options = [&main_window, &options_window] {
        options_window.SetDiscNumbers(main_window.Settings().disc_numbers);
        options_window.ShowOptions();
        options_window.exec();
    };
    options_window.on_disc_numbers = [&main_window](bool on) {
        TSettings s = main_window.Settings();
        s.disc_numbers = on;
        return main_window.ApplySettings(s);
    };
    TControlsWindow controls(&main_window, main_window.Pads());
    controls.on_saved = [&main_window](const TSettings& s, const TKeyBindings& keys) {
        main_window.Input().SetBindings(keys);
        return main_window.ApplySettings(s);
    };
    main_window.show_controls = [&main_window, &controls] {
        controls.Load(main_window.Settings(), main_window.Loop().Options());
        controls.exec();
    };
    TReplaysWindow replays(&main_window, ReplaysFolder());
    replays.on_watch = [&main_window](const QString& file) { return main_window.WatchReplay(file); };
    main_window.show_replays = [&replays] {
        replays.Reload();
        replays.exec();
    };
    TNetworkWindow network(&main_window);
    ConnectNetworkWindow(network, main_window);
    main_window.show();
    // zozoviriroduva --host PORT or --join HOST:PORT opens the network
    // game at once, with the lobby in view.
    if (command.host_port != 0 || !command.join_host.empty())
        QTimer::singleShot(0, &main_window, [&main_window, command] {
            try {
                if (command.host_port != 0)
                    main_window.HostGame(command.host_port);
                else
                    main_window.JoinGame(command.join_host, command.join_port);
            } catch (const std::exception& e) {
                TMainWindow::ErrorReporter()(QString::fromUtf8(e.what()));
                return;
            }
            main_window.show_network();
        });
    if (!data.problem.empty())
        QTimer::singleShot(0, &main_window, [problem = QString::fromStdString(data.problem)] {
            TMainWindow::ErrorReporter()(problem);
        });
    return QApplication::exec();
}
