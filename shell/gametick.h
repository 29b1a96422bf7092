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

// The clock event: game time runs only while a game runs.
void ClockTick();
// One game tick: winner check, bullet events, one engine step, deaths, held
// keys, the periodic obstacle.
void GameTick(TGameHost& host);
// Repaints the side panel (ranked player rows and the obstacle countdown)
// and the arena. Nothing while no game runs.
void Redraw(TCanvas& panel, TCanvas& arena);
// A key went down (auto-repeats included) or up; key is a virtual key code.
void KeyDown(std::int32_t key, TGameHost& host);
void KeyUp(std::int32_t key);
// Lets go of every held key: their key-up events will go to another program.
void ReleaseHeldKeys();

// The messages that end a game.
std::string WinnerMessage(const std::string& winner_name);
std::string NobodyWonMessage();
