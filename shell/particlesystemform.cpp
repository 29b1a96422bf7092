#include "shell/particlesystemform.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("ZozoviriRoduva"));
    setFixedSize(734, 528);
}
