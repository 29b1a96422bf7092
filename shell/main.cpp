#include "input/controlsform.h"
#include "net/networkform.h"
#include "options/optionsform.h"
#include "replays/replayfolder.h"
#include "replays/replaysform.h"
#include "shell/appicon.h"
#include "shell/commandline.h"
#include "shell/datafolder.h"
#include "shell/networkwindow.h"
#include "shell/particlesystemform.h"
#include "shell/quitsignals.h"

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
    ConnectNetworkWindow(network, form1);
    form1.show();
    // zozoviriroduva --host PORT or --join HOST:PORT opens the network
    // game at once, with the lobby in view.
    if (command.host_port != 0 || !command.join_host.empty())
        QTimer::singleShot(0, &form1, [&form1, command] {
            try {
                if (command.host_port != 0)
                    form1.HostGame(command.host_port);
                else
                    form1.JoinGame(command.join_host, command.join_port);
            } catch (const std::exception& e) {
                TForm1::ErrorReporter()(QString::fromUtf8(e.what()));
                return;
            }
            form1.show_network();
        });
    if (!data.problem.empty())
        QTimer::singleShot(0, &form1, [problem = QString::fromStdString(data.problem)] {
            TForm1::ErrorReporter()(problem);
        });
    return QApplication::exec();
}
