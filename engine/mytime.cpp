/*
 * Defines one global integer that can be changed, starting at 42.
 */
#include "engine/mytime.h"

std::int32_t GAME_TIME = 42;
