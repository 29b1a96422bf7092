#pragma once
// A few lines of small print in the arena's top left corner, framed, over
// whatever is drawn there: the numbers of a network game that its players
// asked for.

#include "core/canvas.h"

#include <string>
#include <vector>

void DrawCornerLines(TCanvas& arena, const std::vector<std::string>& lines);
