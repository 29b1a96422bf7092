// The game's windows from start to exit, driven by a script instead of a
// player: Start, play, Stop, Start, Options, exit. Built to run under
// valgrind (tests/leaks/run), headless, in a scratch copy of data/.

#include "core/worldcontext.h"
#include "game/game.h"
#include "game/world.h"
#include "app/desktop/optionswindow.h"
#include "app/desktop/mainwindow.h"
#include "playing/gameloop.h"
#include "support/sourcetree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// sendEvent handles the event before it returns and does not take ownership, so the event can live
// on the stack.
void Key(QWidget* w, QEvent::Type type, int key)
{
    QKeyEvent e(type, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Runs the steps one after another, each after the given delay.
struct Step {
    int delay_ms;
    std::function<void()> action;
};

// The next timer starts only when an action has returned, so a delay counts from the end of the
// step before, even if that step ran an event loop of its own.
void RunSteps(std::vector<Step> steps, std::size_t i = 0)
{
    if (i >= steps.size())
        return;
    // Read before the call, because the order in which arguments are evaluated is not fixed: steps
    // could already be moved from when its delay is looked up.
    const int delay = steps[i].delay_ms;
    QTimer::singleShot(delay, [steps = std::move(steps), i]() mutable {
        steps[i].action();
        RunSteps(std::move(steps), i + 1);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // A platform set from outside is kept. This has to come before QApplication is made, which
    // picks its platform then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    namespace fs = std::filesystem;
    // mkdtemp writes the name it chose over the six X's, so folder holds the real path afterwards.
    std::string folder = (fs::temp_directory_path() / "zozo-walk-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 2;
    for (const char* name : {"weapons.txt", "controls.txt", "options.txt"})
        fs::copy_file(ShippedDataFolder() / name, fs::path(folder) / name);
    fs::current_path(folder);

    // Declared outside the block, whose end destroys the windows and the application before their
    // folder is removed.
    int exit_code = 0;
    {
        QApplication app(argc, argv);
        TMainWindow main_window;
        TOptionsWindow options_window(&main_window, main_window.Loop().Options());
        // exec blocks until the dialog closes, so the timer that closes it must be started first.
        // It fires inside exec's own event loop.
        main_window.show_options = [&options_window] {
            options_window.ShowOptions();
            QTimer::singleShot(300, &options_window, &QDialog::reject);
            options_window.exec();
        };
        main_window.show();

        const auto play = [&main_window] {
            Key(&main_window, QEvent::KeyPress, Qt::Key_W);
            Key(&main_window, QEvent::KeyPress, Qt::Key_S);
            Key(&main_window, QEvent::KeyPress, Qt::Key_Down);
            Key(&main_window, QEvent::KeyPress, Qt::Key_R);
            Key(&main_window, QEvent::KeyPress, Qt::Key_G);
        };
        const auto release = [&main_window] {
            for (int k : {Qt::Key_W, Qt::Key_S, Qt::Key_Down, Qt::Key_R, Qt::Key_G})
                Key(&main_window, QEvent::KeyRelease, k);
        };
        // The steps hold references to locals of this block, which stay alive because exec below
        // returns first. The second Stop-free game keeps its keys down while Options is open: they
        // are released 300 ms after the dialog has closed.
        RunSteps({
            {200, [&] { main_window.StartClicked(); }},
            {100, play},
            {800, release},
            {100, play},
            {800, [&] { main_window.StopClicked(); }},  // Stop with bullets in flight
            {100, [&] { main_window.StartClicked(); }},
            {100, play},
            {600, [&] { main_window.OptionsClicked(); }},  // Options, closed after 300 ms
            {300, release},
            {200, [&] { main_window.close(); }},
        });
        QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
        exit_code = QApplication::exec();
        const TGameState& game = main_window.Game().State();
        std::printf("walkthrough done: %d ms of game time, a game %s at exit\n", game.context.clock - 42,
                    game.over ? "idle" : "running");
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return exit_code;
}
