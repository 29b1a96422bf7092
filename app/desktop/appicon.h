#pragma once
// The application's icon, painted at start-up: four coloured discs in an
// arena, one for each player. The installed PNG icons are painted by the
// same code at build time; the installed SVG draws the same figures.

#include <QIcon>
#include <QImage>

// The icon at size x size pixels, on a transparent background.
QImage PaintAppIcon(int size);

QIcon MakeAppIcon();
