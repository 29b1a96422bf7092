#include "shell/appicon.h"
#include "shell/particlesystemform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZozoviriRoduva"));
    QApplication::setWindowIcon(MakeAppIcon());
    TForm1 form;
    form.show();
    return QApplication::exec();
}
