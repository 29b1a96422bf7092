#include "shell/gametick.h"

#include "audio/sound.h"
#include "combat/mygraphics.h"
#include "engine/zozoviriroduva.h"
#include "input/actions.h"
#include "input/keyboard.h"
#include "shell/constants.h"
#include "shell/match.h"
#include "shell/mytime.h"
#include "shell/world.h"
#include "shell/worldevents.h"

#include <array>

namespace {

constexpr TColor kWhite = RGBToColor(255, 255, 255);
constexpr std::int32_t kRowHeight = 90;
// Where the package installs the README, which the end of a game points to.
const char* const kMoreInformation = "/usr/share/doc/zozoviriroduva/README.md";

// The tick's phases, in the order GameTick runs them.

// With at most one player alive and no message open, the end of the game is
// announced; once the message is closed the world is torn down.
void CheckForWinner(TGameHost& host)
{
    std::int32_t alive = 0, winner = 0;
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i)
        if (!PLAYER_DEAD[i]) {
            ++alive;
            winner = i;
        }
    if (alive > 1 || INTERRUPT)
        return;
    if (alive == 1) {
        PostSound({TSoundKind::WINNER, Player(winner)->pos.x});
        const bool took_match = MATCH.Won(winner);
        host.EasyPopup(WinnerMessage(Player(winner)->name, MATCH.Standing(winner, took_match)));
    } else {
        host.EasyPopup(NobodyWonMessage());
    }
    StopGame();
}

// The living players' healths, before the engine step.
std::array<std::int32_t, 5> Healths()
{
    std::array<std::int32_t, 5> healths{};
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i)
        if (!PLAYER_DEAD[i])
            healths[i] = Player(i)->health;
    return healths;
}

// A player's death is recorded once, before the cleanup frees the player;
// then every dead particle is freed, and ending bullets post their events.
// Health lost in the step is a hit that is heard, and so is a death.
void RecordDeathsAndFree(const std::array<std::int32_t, 5>& healths_before)
{
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i) {
        if (PLAYER_DEAD[i])
            continue;
        const TPlayer* p = Player(i);
        if (p->health < healths_before[i])
            PostSound({p->IsDead() ? TSoundKind::DEATH : TSoundKind::HIT, p->pos.x});
        PLAYER_DEAD[i] = p->IsDead();
    }
    PS->Cleanup();
}

// Held actions steer the living players, each tick counting as TICK_MS of
// hold, and a held fire fires again whenever the weapon has reloaded.
void SteerHeldActions()
{
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i) {
        if (PLAYER_DEAD[i])
            continue;
        TPlayer* p = Player(i);
        if (ActionHeld(i, CONTROL_ACCELERATE))
            p->Accelerate(TICK_MS);
        if (ActionHeld(i, CONTROL_LEFT))
            p->TurnLeft(TICK_MS);
        if (ActionHeld(i, CONTROL_RIGHT))
            p->TurnRight(TICK_MS);
        if (ActionHeld(i, CONTROL_FIRE))
            Fire(i);
    }
}

// A framed note in the middle of the arena.
void DrawNote(TCanvas& arena, const std::string& text)
{
    constexpr std::int32_t kWidth = 300, kHeight = 40;
    const std::int32_t x = (arena.Width() - kWidth) / 2;
    const std::int32_t y = (arena.Height() - kHeight) / 2;
    arena.SetPenColor(0);
    arena.SetBrushColor(kWhite);
    arena.Rectangle(x, y, x + kWidth, y + kHeight);
    arena.TextOut(x + 12, y + 12, text);
}

// The paused note, built again only when the keys it names change, so that
// a paused frame allocates nothing.
const std::string& PausedNote()
{
    static TKeyBindings named{};
    static std::string note;
    if (note.empty() || named != PLAYER_CONTROL) {
        named = PLAYER_CONTROL;
        note = PausedMessage();
    }
    return note;
}

// One more obstacle every CNT_SPAWN_TIME_DIFF of game time; the log starts
// afresh.
void SpawnPeriodicObstacle(TGameHost& host)
{
    if (SPAWNED_TIME + CNT_SPAWN_TIME_DIFF > GAME_TIME)
        return;
    PostSound({TSoundKind::OBSTACLE, SpawnObstacle(-1, -1)->pos.x});
    SPAWNED_TIME = GAME_TIME;
    host.ClearLog();
}

} // namespace

std::string WinnerMessage(const std::string& winner_name, const std::string& standing)
{
    return "And the winner is: \r" + winner_name + "\rCongratulations!\r\r" + (standing.empty() ? "" : standing + "\r\r") +
           "More information about the program can be found at \r" + kMoreInformation;
}

std::string NobodyWonMessage()
{
    return std::string("Nobody won: the last players fell together.\r\rMore information about the program can be found at \r") +
           kMoreInformation;
}

void ClockTick()
{
    if (!END_GAME && !PAUSED)
        GAME_TIME += CLOCK_MS;
}

void SetPaused(bool paused)
{
    if (END_GAME)
        return;
    if (paused)
        ReleaseAllInput();
    PAUSED = paused;
}

std::string PausedMessage()
{
    const std::string keys = PauseKeyNames();
    return keys.empty() ? "Paused" : "Paused: press " + keys + " to resume";
}

void GameTick(TGameHost& host)
{
    if (PAUSED)
        return;
    if (!END_GAME)
        CheckForWinner(host);
    if (END_GAME)
        return;
    BulletInfoUpdate(host);  // the events the last tick's bullets left
    const auto healths = Healths();
    PS->Update(false);       // one step of every rule of the world
    RecordDeathsAndFree(healths);
    SteerHeldActions();
    SpawnPeriodicObstacle(host);
}

void Redraw(TCanvas& panel, TCanvas& arena)
{
    if (END_GAME)
        return;

    std::array<std::int32_t, 5> play_rank{};
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i)
        play_rank[i] = PLAYER_DEAD[i] ? 0 : Player(i)->health;
    for (std::int32_t i = 0; i < PLAYER_NUM - 1; ++i)
        for (std::int32_t j = i + 1; j < PLAYER_NUM; ++j)
            if (play_rank[i] < play_rank[j])
                std::swap(play_rank[i], play_rank[j]);
    const std::array<TColor, 4> play_rank_col = {RGBToColor(240, 240, 180), RGBToColor(190, 190, 160),
                                                 RGBToColor(140, 140, 140), RGBToColor(90, 90, 120)};

    panel.SetBrushColor(kWhite);
    panel.FillRect(0, 0, panel.Width(), panel.Height());
    for (std::int32_t i = 0; i < PLAYER_NUM; ++i) {
        const std::int32_t dy = kRowHeight * i;
        if (PLAYER_DEAD[i]) {
            panel.SetPenColor(0);
            panel.SetBrushColor(0);
            panel.Rectangle(0, dy, panel.Width(), dy + kRowHeight);
            continue;
        }
        TPlayer* p = Player(i);
        std::int32_t rank = PLAYER_NUM - 1;
        for (std::int32_t j = 0; j < PLAYER_NUM; ++j)
            if (play_rank[j] == p->health) {
                rank = j;
                break;
            }
        p->DrawInfo(panel, dy, kRowHeight, play_rank_col[rank]);
        panel.TextOut(panel.Width() - 60, dy + 65, WinsText(i));
        if (!PLAYED_BY[i].empty())
            panel.TextOut(35, dy + 19, PLAYED_BY[i]);  // under the name, above the health bar
    }
    DrawProgressBar(panel, SPAWNED_TIME + CNT_SPAWN_TIME_DIFF - GAME_TIME, CNT_SPAWN_TIME_DIFF, 5, panel.Height() - 20,
                    panel.Width() - 5, panel.Height() - 5, 255, 0, 0, 0, 255, 0, BAR_BACKGROUND, 0);

    arena.SetBrushColor(kWhite);
    arena.FillRect(0, 0, arena.Width(), arena.Height());
    PS->Draw(arena);
    if (PAUSED)
        DrawNote(arena, PausedNote());
}
