#include "view/idlepanel.h"

#include "core/pattern.h"
#include "view/gamedraw.h"
#include "game/match.h"
#include "game/world.h"
#include "playing/keyboard.h"
#include "formats/keynames.h"
#include "formats/options.h"

namespace {

constexpr TColor kPanelColor = RGBToColor(240, 240, 180);
constexpr std::int32_t kRowHeight = 90;

std::string Key(std::int32_t player, TControlSlot action)
{
    return KeyLabel(PLAYER_CONTROL[player][action]);
}

} // namespace

void DrawIdlePanel(const TGameState& game, TCanvas& panel, const std::array<std::string, 4>& pads)
{
    panel.SetBrushColor(kPanelColor);
    panel.FillRect(0, 0, panel.Width(), panel.Height());
    for (std::int32_t i = 0; i < 4; ++i) {
        const std::int32_t dy = kRowHeight * i;
        panel.SetPenColor(RGBToColor(200, 200, 160));
        panel.SetBrushColor(kPanelColor);
        panel.Rectangle(0, dy, panel.Width(), dy + kRowHeight - 1);
        TPatternCircle disc(10);
        disc.inards = OPT_PLAYER[i] ? OPT_PLAYER[i]->color : 0;
        disc.Draw(panel, 15, dy + 15);
        panel.SetBrushColor(kPanelColor);
        panel.TextOut(35, dy + 5, OPT_PLAYER[i] ? OPT_PLAYER[i]->name : "");
        if (!game.played_by[i].empty()) {
            panel.TextOut(5, dy + 30, game.played_by[i]);  // its keys are nobody's to learn
        } else {
            panel.TextOut(5, dy + 30, "Go " + Key(i, CONTROL_ACCELERATE) + "   Turn " + Key(i, CONTROL_LEFT) + " / " +
                                          Key(i, CONTROL_RIGHT));
            panel.TextOut(5, dy + 47, "Fire " + Key(i, CONTROL_FIRE) + "   Weapon " + Key(i, CONTROL_WEAPON));
        }
        if (!pads[i].empty())
            panel.TextOut(5, dy + 64, "Pad: " + pads[i]);
        panel.TextOut(panel.Width() - 60, dy + 5, WinsText(game.match, i));
    }
    const std::string pause = PauseKeyNames();
    panel.TextOut(5, panel.Height() - 20, pause.empty() ? "Press Start to play" : "Pause: " + pause);
}
