#include "view/discnumbers.h"

#include "core/rounding.h"
#include "game/gamestate.h"
#include "game/player.h"

#include <string>

namespace {

// A digit's box in the canvas's font, about 7 x 14 pixels, centred on the
// disc's 20-pixel face: it stays inside the rim.
constexpr std::int32_t kHalfDigitWidth = 3;
constexpr std::int32_t kHalfDigitHeight = 7;

} // namespace

void DrawDiscNumbers(const TGameState& game, TCanvas& arena, const TDiscShifts* shifts)
{
    for (std::int32_t i = 0; i < game.player_count && i < FRAME_SEATS; ++i) {
        const auto seat = static_cast<std::size_t>(i);
        const TPlayer* player = game.Player(i);
        if (game.dead[seat] || !player || player->IsDead())
            continue;
        const TVector2 shift = shifts ? (*shifts)[seat] : TVector2(0, 0);
        arena.SetBrushColor(player->pattern ? player->pattern->inards : 0);
        arena.TextOut(Round32(player->pos.x + shift.x) - kHalfDigitWidth,
                      Round32(player->pos.y + shift.y) - kHalfDigitHeight, std::to_string(i + 1));
    }
}
