/*
 * Plays a replay through once on construction, saving a snapshot at regular ticks, then moves
 * about in it by restoring a snapshot and stepping on from there. Real time is turned into ticks,
 * whose events go to the host.
 */
#include "shell/replaywatch.h"

#include "game/game.h"
#include "game/gametick.h"
#include "replays/buildinfo.h"
#include "shell/gameloop.h"

#include <algorithm>
#include <cstdio>

TReplayWatch::TReplayWatch(TGame& game, TGameHost& h, TReplay replay) : host(h), player(game, std::move(replay))
{
    const TReplay& r = player.Replay();
    if (player.OtherVersion())
        notes.push_back("This replay was recorded by version " + r.header.game_version + " of the game, and this is " +
                        GameVersion() + ": it may play differently.");
    // Must come before the checks below: playing to the end is what sets end and finds a mismatch.
    MakeIndex();
    if (!r.cut.empty())
        notes.push_back("The replay is incomplete: " + r.cut + ". It plays up to there.");
    if (player.Mismatch())
        notes.push_back("The game no longer plays as recorded: the replay stops at " + TickTime(end) + " (tick " +
                        std::to_string(end) + "), where its state first differs.");
}

void TReplayWatch::MakeIndex()
{
    // Entry 0 is the start, so entry k holds the state at tick k * INDEX_EVERY, which Seek relies
    // on.
    index.emplace_back();
    SaveSnapshot(index.back());
    while (player.Step())
        if (player.Tick() % INDEX_EVERY == 0) {
            index.emplace_back();
            SaveSnapshot(index.back());
        }
    // A mismatch ends the watch at its tick; the index beyond it is of no use.
    end = player.Tick();
    if (player.Mismatch())
        index.resize(static_cast<std::size_t>(end / INDEX_EVERY + 1));
    Seek(0);
}

void TReplayWatch::Seek(std::int32_t tick)
{
    tick = std::clamp(tick, 0, end);
    // Restores only to go back or when a snapshot lies on the way. Were they 100 ticks apart, 150
    // to 180 would just step, while 150 to 320 would restore 300 and step 20.
    if (tick < Tick() || tick / INDEX_EVERY > Tick() / INDEX_EVERY) {
        const auto k = static_cast<std::size_t>(std::min<std::int32_t>(tick / INDEX_EVERY, IndexSize() - 1));
        RestoreSnapshot(index[k]);
        player.Resume(static_cast<std::int32_t>(k) * INDEX_EVERY);
    }
    // The events of these steps are dropped, so a seek hands the host no sounds or log lines.
    while (Tick() < tick)
        player.Step();
    pending_ms = 0.0;
}

void TReplayWatch::Advance(double real_ms)
{
    if (Paused()) {
        pending_ms = 0.0;
        return;
    }
    pending_ms += real_ms * Speed();
    std::int32_t run = 0;
    for (; pending_ms >= TICK_MS && run < MAX_CATCH_UP && !AtEnd(); ++run) {
        pending_ms -= TICK_MS;
        const std::vector<TGameEvent>* events = player.Step();
        if (!events)
            break;
        // Sounds and the log as in a game; the end's message is the watch's
        // to give (its bar says who won).
        std::vector<TGameEvent> shown;
        for (const TGameEvent& e : *events)
            if (e.kind != TGameEventKind::GAME_OVER)
                shown.push_back(e);
        CarryOut(shown, host);
    }
    // Time still owed after a full catch-up is forgotten, so a slow machine falls behind instead
    // of owing ever more ticks.
    if (run == MAX_CATCH_UP)
        pending_ms = 0.0;
}

void TReplayWatch::Faster()
{
    speed = std::min(speed + 1, SPEEDS.size() - 1);
}

void TReplayWatch::Slower()
{
    speed = speed > 0 ? speed - 1 : 0;
}

TInputFrame TReplayWatch::LastFrame() const
{
    // The frame that led to tick t is at t - 1; tick 0 has none before it and gives an empty one.
    return Tick() > 0 ? Replay().frames[static_cast<std::size_t>(Tick() - 1)] : TInputFrame{};
}

std::string TickTime(std::int32_t tick)
{
    const std::int32_t s = tick * TICK_MS / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}
