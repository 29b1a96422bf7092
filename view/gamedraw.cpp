/*
 * Paints the side panel, with a row per player and the spawn bar, and the arena with its
 * particles. Redraw passes a running game on to DrawWorld, which wipes both canvases, fills the
 * rows through DrawPlayerRow and then draws the world, moving discs if shifts are given.
 * DrawHeldActions writes on top of those rows, so it has to run after DrawWorld or its letters are
 * wiped. Nothing is kept between calls.
 */
#include "view/gamedraw.h"

#include "view/progressbar.h"
#include "core/constants.h"
#include "core/worldcontext.h"
#include "core/particleworld.h"
#include "game/match.h"
#include "game/world.h"

#include <array>

namespace {

constexpr TColor kWhite = RGBToColor(255, 255, 255);
// Shared by DrawWorld and DrawHeldActions, so that the letters land on their own player's row:
// seat 2 starts at y = 180 in both.
constexpr std::int32_t kRowHeight = 90;
constexpr TColor kDeadRowFrame = RGBToColor(128, 128, 128);

} // namespace

// w is the row's height, not its width, which comes from the canvas; dy is the row's top, and
// everything inside is placed from it. Pen and brush are set again before each text, so the text
// does not depend on what DrawPlayer or the bars left set.
void DrawPlayerRow(TCanvas& img, TPlayer& player, std::int32_t dy, std::int32_t w, TColor bg_color,
                   const std::string& weapon)
{
    const std::int32_t W = img.Width();
    img.SetPenColor(0);
    img.SetBrushColor(bg_color);
    img.Rectangle(0, dy, W, dy + w - 1);

    player.DrawPlayer(img, 15.0, dy + 15.0);

    img.SetPenColor(0);
    img.SetBrushColor(bg_color);
    img.TextOut(35, dy + 5, player.name);

    DrawProgressBar(img, player.health, 100.0, 5, dy + 35, W - 5, dy + 45, 255, 0, 0, 0, 255, 0, BAR_BACKGROUND, 0);
    DrawProgressBar(img, player.reload, 3.0, 5, dy + 50, W - 5, dy + 60, 0, 0, 255, 0, 255, 0, BAR_BACKGROUND, 0);

    img.SetPenColor(0);
    img.SetBrushColor(bg_color);
    img.TextOut(5, dy + 65, weapon);
}

// A dead or absent player's entry keeps the value a new TDiscPlaces starts with.
TDiscPlaces DiscPlaces(const TGameState& game)
{
    TDiscPlaces places;
    for (std::int32_t i = 0; i < FRAME_SEATS; ++i)
        if (!game.dead[static_cast<std::size_t>(i)] && game.Player(i))
            places[static_cast<std::size_t>(i)] = game.Player(i)->pos;
    return places;
}

void Redraw(const TGameState& game, TCanvas& panel, TCanvas& arena, const TDiscShifts* shifts)
{
    // Once the game is over neither canvas is touched, so the last picture stays.
    if (game.over)
        return;
    DrawWorld(game, panel, arena, shifts);
}

void DrawWorld(const TGameState& game, TCanvas& panel, TCanvas& arena, const TDiscShifts* shifts)
{
    if (!game.world)
        return;

    // Healths sorted from high to low, a dead player counting as 0, to pick each row's background.
    // Healths 100, 40, 100 and a dead player give 100, 100, 40, 0: both leaders get colour 0 and
    // the 40 gets colour 2. Needs player_count to be no more than the four colours below.
    std::array<std::int32_t, FRAME_SEATS> play_rank{};
    for (std::int32_t i = 0; i < game.player_count; ++i)
        play_rank[i] = game.dead[i] ? 0 : game.Player(i)->health;
    for (std::int32_t i = 0; i < game.player_count - 1; ++i)
        for (std::int32_t j = i + 1; j < game.player_count; ++j)
            if (play_rank[i] < play_rank[j])
                std::swap(play_rank[i], play_rank[j]);
    const std::array<TColor, 4> play_rank_col = {RGBToColor(240, 240, 180), RGBToColor(190, 190, 160),
                                                 RGBToColor(140, 140, 140), RGBToColor(90, 90, 120)};

    panel.SetBrushColor(kWhite);
    panel.FillRect(0, 0, panel.Width(), panel.Height());
    for (std::int32_t i = 0; i < game.player_count; ++i) {
        const std::int32_t dy = kRowHeight * i;
        if (game.dead[i]) {
            // Black, framed in grey: two dead players' rows side by side
            // are still two rows.
            panel.SetPenColor(kDeadRowFrame);
            panel.SetBrushColor(0);
            panel.Rectangle(0, dy, panel.Width(), dy + kRowHeight);
            continue;
        }
        TPlayer* p = game.Player(i);
        // The first equal entry wins, so players with the same health share the better colour; the
        // last rank stands if none matches.
        std::int32_t rank = game.player_count - 1;
        for (std::int32_t j = 0; j < game.player_count; ++j)
            if (play_rank[j] == p->health) {
                rank = j;
                break;
            }
        DrawPlayerRow(panel, *p, dy, kRowHeight, play_rank_col[rank], game.WeaponOf(i).name);
        // These texts come after DrawPlayerRow because its filled rectangle would cover them.
        panel.TextOut(panel.Width() - 60, dy + 65, WinsText(game.match, i));
        if (!game.played_by[i].empty())
            panel.TextOut(35, dy + 19, game.played_by[i]);  // under the name, above the health bar
    }
    // Shows the time left until CNT_SPAWN_TIME_DIFF has passed since spawned_at: the whole span
    // right after a spawn, 0 when it is used up.
    DrawProgressBar(panel, game.spawned_at + CNT_SPAWN_TIME_DIFF - game.context.clock, CNT_SPAWN_TIME_DIFF, 5,
                    panel.Height() - 20, panel.Width() - 5, panel.Height() - 5, 255, 0, 0, 0, 255, 0, BAR_BACKGROUND,
                    0);

    arena.SetBrushColor(kArenaBackground);
    arena.FillRect(0, 0, arena.Width(), arena.Height());
    if (!shifts) {
        game.world->Draw(arena);
        return;
    }
    // As the world draws itself, but a shifted disc where it is shown.
    const DL_PARTICLE& all = game.world->GetParticleDelList();
    // Keeps the list's order, so what overlaps is painted in that order.
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
        TParticle* par = DL_PARTICLE::GetElement(p);
        if (par->IsDead())
            continue;
        // A disc is recognised by being the very object a seat points to; any other particle keeps
        // -1 and is drawn unshifted.
        std::int32_t seat = -1;
        for (std::int32_t i = 0; i < FRAME_SEATS && seat < 0; ++i)
            if (par == game.Player(i))
                seat = i;
        const TVector2 shift = seat >= 0 ? (*shifts)[static_cast<std::size_t>(seat)] : TVector2(0, 0);
        // The shift goes only into the drawing coordinates, and par->pos stays as it is. A disc
        // with a zero shift takes the ordinary Draw.
        if (seat >= 0 && (shift.x != 0 || shift.y != 0))
            game.Player(seat)->DrawPlayer(arena, par->pos.x + shift.x, par->pos.y + shift.y);
        else
            par->Draw(arena);
    }
}

void DrawHeldActions(const TGameState& game, TCanvas& panel, const TInputFrame& frame)
{
    // Accelerate, left, right, fire, change weapon, in the order of
    // TControlSlot; a held one lit, on the row's top right.
    static const char* const kLetters[ACTION_COUNT] = {"A", "L", "R", "F", "W"};
    constexpr TColor kHeld = RGBToColor(255, 160, 40);
    constexpr TColor kLoose = RGBToColor(225, 225, 225);
    constexpr std::int32_t kStep = 13;
    for (std::int32_t i = 0; i < game.player_count && i < FRAME_SEATS; ++i) {
        if (game.dead[i])
            continue;  // a black row: nothing it holds plays a part
        const TPlayerInput& in = frame.players[i];
        const std::int32_t y = kRowHeight * i + 4;
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
            // A tap pressed and released within one frame is no longer held, but its press count
            // still lights the letter.
            const bool held = in.Held(static_cast<TControlSlot>(a)) || (a == CONTROL_FIRE && in.fire_presses > 0) ||
                              (a == CONTROL_WEAPON && in.weapon_presses > 0);
            panel.SetBrushColor(held ? kHeld : kLoose);
            // Counted back from the right edge: with five actions A starts 67 pixels from it and W
            // 15.
            panel.TextOut(panel.Width() - (ACTION_COUNT - a) * kStep - 2, y, kLetters[a]);
        }
    }
}

std::string WinsText(const TMatch& match, std::int32_t player)
{
    // player is the seat counted from 0 and is not checked here.
    return "Wins: " + std::to_string(match.wins[player]);
}
