#include "playing/replaywatch.h"

#include "game/game.h"
#include "game/gamestate.h"
#include "game/gametick.h"
#include "formats/buildinfo.h"
#include "playing/gameloop.h"

#include <algorithm>
#include <optional>
#include <chrono>
#include <cstdio>

TReplayWatch::TReplayWatch(TGame& game, TGameHost& h, TReplay replay) : host(h), player(game, std::move(replay))
{
    const TReplay& r = player.Replay();
    if (player.OtherVersion())
        notes.push_back("This replay was recorded by version " + r.header.game_version + " of the game, and this is " +
                        GameVersion() + ": it may play differently.");
    if (!r.cut.empty())
        notes.push_back("The replay is incomplete: " + r.cut + ". It plays up to there.");
    end = r.Ticks();
    index.emplace_back();
    player.Game().Save(index.back());
    indexed = end == 0;
}

void TReplayWatch::Played()
{
    const std::int32_t tick = player.Tick();
    if (player.Mismatch()) {
        if (differs)
            return;  // found before, and played again since
        differs = true;
        end = tick;
        indexed = true;
        index.resize(static_cast<std::size_t>(std::min(IndexSize(), end / INDEX_EVERY + 1)));
        notes.push_back("The game no longer plays as recorded: the replay stops at " + TickTime(end) + " (tick " +
                        std::to_string(end) + "), where its state first differs.");
        return;
    }
    if (tick % INDEX_EVERY == 0 && tick / INDEX_EVERY == IndexSize()) {
        index.emplace_back();
        player.Game().Save(index.back());
    }
    if (tick >= end)
        indexed = true;
}

void TReplayWatch::ToIndexEnd()
{
    // Where the last slice stopped, when it went beyond the last state kept.
    const std::int32_t kept = (IndexSize() - 1) * INDEX_EVERY;
    if (frontier_tick > kept) {
        player.Game().Restore(frontier);
        player.Resume(frontier_tick);
    } else {
        player.Game().Restore(index.back());
        player.Resume(kept);
    }
}

bool TReplayWatch::IndexFor(double budget_ms)
{
    if (indexed) {
        if (target)
            Seek(*target);  // the index covers it now
        return false;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(budget_ms));
    const std::int32_t watching = Tick();
    player.Game().Save(here);
    ToIndexEnd();
    for (std::int32_t n = 1; !indexed && player.Step(); ++n) {
        Played();
        if (n % 16 == 0 && Clock::now() >= until)
            break;
    }
    if (!indexed) {
        frontier_tick = player.Tick();
        player.Game().Save(frontier);
    }
    player.Game().Restore(here);
    player.Resume(watching);
    // A target in reach now is reached.
    if (target && (indexed || *target - KeptBefore(*target) <= AT_ONCE))
        Seek(*target);
    return !indexed;
}

std::int32_t TReplayWatch::KeptBefore(std::int32_t tick) const
{
    std::int32_t kept = std::min(tick / INDEX_EVERY, IndexSize() - 1) * INDEX_EVERY;
    if (frontier_tick > kept && frontier_tick <= tick)
        kept = frontier_tick;
    return kept;
}

void TReplayWatch::Reach(std::int32_t tick)
{
    const std::int32_t kept = KeptBefore(tick);
    // From the nearest state kept, unless the watch stands nearer already.
    if (tick < Tick() || kept > Tick()) {
        if (kept == frontier_tick && kept % INDEX_EVERY != 0)
            player.Game().Restore(frontier);
        else
            player.Game().Restore(index[static_cast<std::size_t>(kept / INDEX_EVERY)]);
        player.Resume(kept);
    }
    while (Tick() < tick && player.Step())
        Played();
}

void TReplayWatch::Seek(std::int32_t tick)
{
    tick = std::clamp(tick, 0, end);
    pending_ms = 0.0;
    const std::int32_t from = tick >= Tick() ? std::max(KeptBefore(tick), Tick()) : KeptBefore(tick);
    if (tick - from <= AT_ONCE || indexed) {
        target.reset();
        Reach(tick);
        return;
    }
    // Too far to play at once: the index grows there between frames.
    if (!target)
        target_from = KeptBefore(tick);
    target = tick;
}

double TReplayWatch::SeekProgress() const
{
    if (!target)
        return 1.0;
    const std::int32_t come = std::max(KeptBefore(*target), frontier_tick) - target_from;
    const std::int32_t way = *target - target_from;
    return way > 0 ? std::clamp(static_cast<double>(come) / way, 0.0, 1.0) : 1.0;
}

void TReplayWatch::Advance(double real_ms)
{
    if (Paused() || target) {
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
        Played();
        // Sounds and the log as in a game; the end's message is the watch's
        // to give (its bar says who won).
        CarryOut(player.Game().State(), *events, host, false);
    }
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
    return Tick() > 0 ? Replay().frames[static_cast<std::size_t>(Tick() - 1)] : TInputFrame{};
}

std::string TickTime(std::int32_t tick)
{
    const std::int32_t s = tick * TICK_MS / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}
