// The game's windows from start to exit, driven by a script instead of a
// player: Start, play, Stop, Start, Options, exit. Built to run under
// valgrind (tests/leaks/run), headless, in a scratch copy of data/.

#include "engine/worldcontext.h"
#include "game/world.h"
#include "options/optionsform.h"
#include "shell/particlesystemform.h"
#include "support/sourcetree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// sendEvent delivers at once and returns when the widget has handled the event, so the event can
// live on the stack and the keys arrive in the order of the calls.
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

// Each step sets the timer for the next one only after its own action has returned, so a delay
// counts from the end of the step before. Returns at once; the steps need a running event loop.
void RunSteps(std::vector<Step> steps, std::size_t i = 0)
{
    if (i >= steps.size())
        return;
    // Read before the call, since the lambda's capture moves the steps away and the order in which
    // arguments are evaluated is not fixed.
    const int delay = steps[i].delay_ms;
    QTimer::singleShot(delay, [steps = std::move(steps), i]() mutable {
        steps[i].action();
        RunSteps(std::move(steps), i + 1);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // A platform chosen from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    namespace fs = std::filesystem;
    // mkdtemp writes the real name over the six X's, so this has to be a string it can change, and
    // folder holds the real path afterwards.
    std::string folder = (fs::temp_directory_path() / "zozo-walk-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 2;
    for (const char* name : {"weapons.txt", "controls.txt", "options.txt"})
        fs::copy_file(ShippedDataFolder() / name, fs::path(folder) / name);
    // From here on, files opened by a relative name are those of the scratch copy.
    fs::current_path(folder);

    int exit_code = 0;
    {
        // The block destroys the forms and then the application while the folder still exists;
        // exit_code stands outside it to be returned after the clean-up.
        QApplication app(argc, argv);
        TForm1 form1;
        TForm2 form2(&form1);
        form1.show_options = [&form2] {
            form2.LoadGameDataToElements();
            // Set before exec, which does not return until the dialog is closed.
            QTimer::singleShot(300, &form2, &QDialog::reject);
            form2.exec();
        };
        form1.show();

        const auto play = [&form1] {
            Key(&form1, QEvent::KeyPress, Qt::Key_W);
            Key(&form1, QEvent::KeyPress, Qt::Key_S);
            Key(&form1, QEvent::KeyPress, Qt::Key_Down);
            Key(&form1, QEvent::KeyPress, Qt::Key_R);
            Key(&form1, QEvent::KeyPress, Qt::Key_G);
        };
        const auto release = [&form1] {
            for (int k : {Qt::Key_W, Qt::Key_S, Qt::Key_Down, Qt::Key_R, Qt::Key_G})
                Key(&form1, QEvent::KeyRelease, k);
        };
        // The keys of the second play are not let go before Stop, so they are still down at the
        // next Start and are then pressed again. The delays add up to 3300 ms, besides the time
        // the actions take themselves.
        RunSteps({
            {200, [&] { form1.Button2Click(); }},
            {100, play},
            {800, release},
            {100, play},
            {800, [&] { form1.Button1Click(); }},  // Stop with bullets in flight
            {100, [&] { form1.Button2Click(); }},
            {100, play},
            {600, [&] { form1.Button3Click(); }},  // Options, closed after 300 ms
            {300, release},
            {200, [&] { form1.close(); }},
        });
        // The last step closes form1 and so ends exec; the options dialog closes earlier, while
        // form1 is still open.
        QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
        exit_code = QApplication::exec();
        std::printf("walkthrough done: %d ms of game time, a game %s at exit\n", GameContext().clock - 42,
                    OpenGame().over ? "idle" : "running");
    }
    // Out of the folder first, so that the process does not stand in a directory being removed.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return exit_code;
}
