#pragma once
// The pictures of a running game: the side panel (ranked player rows and the
// obstacle countdown) and the arena. Drawing reads the game and changes
// nothing in it.

#include "core/canvas.h"
#include "core/vector2.h"
#include "game/inputframe.h"

#include <array>
#include <optional>

#include <cstdint>
#include <string>

// The arena's colour, under every disc.
constexpr TColor kArenaBackground = RGBToColor(255, 255, 255);

class TMatch;
class TPlayer;
struct TGameState;

// Repaints the side panel and the arena; nothing while no game runs.
// How far each seat's disc is drawn from its place (drawing only, never the
// game's state): a network machine's correction of a guessed disc, eased
// away over a few frames rather than drawn as a jump.
using TDiscShifts = std::array<TVector2, FRAME_SEATS>;
// Where each seat's disc is now; nothing for a seat without one.
using TDiscPlaces = std::array<std::optional<TVector2>, FRAME_SEATS>;
TDiscPlaces DiscPlaces(const TGameState& game);

void Redraw(const TGameState& game, TCanvas& panel, TCanvas& arena, const TDiscShifts* shifts = nullptr);
// The same for any world there is, an ended game's included: its last tick
// (a replay watched to its end, a network game's last picture).
void DrawWorld(const TGameState& game, TCanvas& panel, TCanvas& arena, const TDiscShifts* shifts = nullptr);
// On each living player's row of the side panel, the five actions of a
// frame as their letters (A, L, R, F, W): on orange while held or pressed,
// on grey otherwise (a replay being watched shows what every player
// pressed).
void DrawHeldActions(const TGameState& game, TCanvas& panel, const TInputFrame& frame);
// What the side panel shows of a player's wins: "Wins: 2".
std::string WinsText(const TMatch& match, std::int32_t player);
// One row of the side panel, dy from its top and h high: the player's
// disc, name, health and reload bars, and the weapon's name.
void DrawPlayerRow(TCanvas& panel, TPlayer& player, std::int32_t dy, std::int32_t h, TColor background,
                   const std::string& weapon);
