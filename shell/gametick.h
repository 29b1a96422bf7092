#pragma once
// Running a game once its world exists: the clock, the tick, the keys and the
// drawing of the side panel and the arena. The main window's timers and key
// events call these; nothing here needs a window.

#include "engine/canvas.h"
#include "shell/gamehost.h"

#include <cstdint>
#include <string>

// Game milliseconds per clock event, and per tick of key hold.
inline constexpr std::int32_t CLOCK_MS = 5;
inline constexpr std::int32_t TICK_MS = 10;

// The clock event: game time runs only while a game runs unpaused.
void ClockTick();
// One game tick: winner check, bullet events, one engine step, deaths, held
// actions, the periodic obstacle. Nothing while paused.
void GameTick(TGameHost& host);
// Repaints the side panel (ranked player rows and the obstacle countdown)
// and the arena, with a note over it while paused. Nothing while no game
// runs.
void Redraw(TCanvas& panel, TCanvas& arena);
// Pauses or resumes a running game; pausing lets go of every held key and
// action. Nothing while no game runs.
void SetPaused(bool paused);
// What the arena shows while paused, naming the key that resumes.
std::string PausedMessage();

// The messages that end a game; standing is what a match adds (TMatch).
std::string WinnerMessage(const std::string& winner_name, const std::string& standing = "");
std::string NobodyWonMessage();
