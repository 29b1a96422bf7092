#pragma once
// The application's icon, painted at start-up: four coloured discs in an
// arena, one for each player.

#include <QIcon>

QIcon MakeAppIcon();
