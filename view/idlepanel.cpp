/*
 * Paints the whole side panel afresh on each call and keeps nothing between calls. The background
 * goes down first, then one row of fixed height per seat, then a line of text at the bottom edge.
 * The game supplies only played_by and the wins; names, colours, keys and pads come from who.
 */
#include "view/idlepanel.h"

#include "core/pattern.h"
#include "view/gamedraw.h"
#include "game/match.h"
#include "game/world.h"

namespace {

constexpr TColor kPanelColor = RGBToColor(240, 240, 180);
constexpr std::int32_t kRowHeight = 90;

} // namespace

void DrawIdlePanel(const TGameState& game, TCanvas& panel, const TIdlePlayers& who)
{
    panel.SetBrushColor(kPanelColor);
    panel.FillRect(0, 0, panel.Width(), panel.Height());
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i) {
        const auto& keys = who.keys[static_cast<std::size_t>(i)];
        const auto Key = [&keys](TControlSlot action) -> const std::string& { return keys[action]; };
        // With i = 1 the row starts at 90, so its lines of text lie at 95, 120, 137 and 154.
        const std::int32_t dy = kRowHeight * i;
        panel.SetPenColor(RGBToColor(200, 200, 160));
        panel.SetBrushColor(kPanelColor);
        panel.Rectangle(0, dy, panel.Width(), dy + kRowHeight - 1);
        TPatternCircle disc(10);
        disc.inards = static_cast<TColor>(who.players[static_cast<std::size_t>(i)].color);
        disc.Draw(panel, 15, dy + 15);
        panel.SetBrushColor(kPanelColor);
        panel.TextOut(35, dy + 5, who.players[static_cast<std::size_t>(i)].name);
        if (!game.played_by[i].empty()) {
            panel.TextOut(5, dy + 30, game.played_by[i]);  // its keys are nobody's to learn
        } else {
            panel.TextOut(5, dy + 30, "Go " + Key(CONTROL_ACCELERATE) + "   Turn " + Key(CONTROL_LEFT) + " / " +
                                          Key(CONTROL_RIGHT));
            panel.TextOut(5, dy + 47, "Fire " + Key(CONTROL_FIRE) + "   Weapon " + Key(CONTROL_WEAPON));
        }
        // Tested apart from played_by, so a named pad is shown whoever plays the seat.
        if (const std::string& pad = who.pads[static_cast<std::size_t>(i)]; !pad.empty())
            panel.TextOut(5, dy + 64, "Pad: " + pad);
        panel.TextOut(panel.Width() - 60, dy + 5, WinsText(game.match, i));
    }
    // Placed from the panel's bottom edge, not from the rows, and drawn last so that no row paints
    // over it.
    panel.TextOut(5, panel.Height() - 20, who.pause_keys.empty() ? "Press Start to play" : "Pause: " + who.pause_keys);
}
