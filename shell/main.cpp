#include "input/controlsform.h"
#include "options/optionsform.h"
#include "shell/appicon.h"
#include "shell/particlesystemform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZozoviriRoduva"));
    QApplication::setWindowIcon(MakeAppIcon());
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
    form1.show();
    return QApplication::exec();
}
