#include "input/controlsform.h"
#include "options/optionsform.h"
#include "replays/replayfolder.h"
#include "replays/replaysform.h"
#include "shell/appicon.h"
#include "shell/datafolder.h"
#include "shell/particlesystemform.h"
#include "shell/quitsignals.h"

#include <QApplication>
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
    form1.show();
    if (!data.problem.empty())
        QTimer::singleShot(0, &form1, [problem = QString::fromStdString(data.problem)] {
            TForm1::ErrorReporter()(problem);
        });
    return QApplication::exec();
}
