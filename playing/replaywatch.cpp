/*
 * Two games play the same replay: Advance steps the watched one by real time, while IndexFor steps
 * the one ahead and files its state every INDEX_EVERY ticks. Run does both each frame. Seek either
 * has Reach restore a filed state and step on, or leaves target set; Advance then plays nothing
 * until IndexFor has come far enough and calls Seek again. Either player can meet a differing
 * hash, and Differs then shortens the watch for both.
 */
#include "playing/replaywatch.h"

#include "game/game.h"
#include "game/gamestate.h"
#include "game/gametick.h"
#include "formats/buildinfo.h"
#include "playing/gameloop.h"
#include "playing/tickevents.h"

#include <algorithm>
#include <optional>
#include <chrono>
#include <cstdio>

// The replay is moved into ahead_player, the last of these members to be declared and so to be
// built; player and ahead must read it before that.
TReplayWatch::TReplayWatch(TGame& game, TGameHost& h, TReplay replay)
    : TGameDriver(game), host(h), player(game, replay), ahead(std::make_unique<TGame>(replay.header.setup.seed)),
      ahead_player(std::make_unique<TReplayPlayer>(*ahead, std::move(replay)))
{
    const TReplay& r = player.Replay();
    if (player.OtherVersion())
        notes.push_back("This replay was recorded by version " + r.header.game_version + " of the game, and this is " +
                        GameVersion() + ": it may play differently.");
    if (!r.cut.empty())
        notes.push_back("The replay is incomplete: " + r.cut + ". It plays up to there.");
    end = r.Ticks();
    // State 0 is filed before any tick is played, so the index is never empty and KeptBefore has
    // an entry to fall back on.
    index.emplace_back();
    ahead->Save(index.back());
    indexed = end == 0;
}

// The index's game goes first: its player gives the match it holds back
// to it.
TReplayWatch::~TReplayWatch()
{
    ahead_player.reset();
    ahead.reset();
}

void TReplayWatch::Run(double real_ms)
{
    constexpr double kIndexBudgetMs = 2.0, kSeekBudgetMs = 20.0;
    Advance(real_ms);
    IndexFor(Seeking() ? kSeekBudgetMs : kIndexBudgetMs);
}

// Reached from Advance and Reach for the watched game and from IndexFor for the one ahead.
void TReplayWatch::Differs(std::int32_t tick)
{
    if (differs)
        return;  // found before, and played again since
    differs = true;
    end = tick;
    indexed = true;
    // Keeps the states up to the new end: with end 1000 that is 1000 / 300 + 1 = 4, for ticks 0,
    // 300, 600 and 900. The min stops a shorter index from growing by empty snapshots.
    index.resize(static_cast<std::size_t>(std::min(IndexSize(), end / INDEX_EVERY + 1)));
    notes.push_back("The game no longer plays as recorded: the replay stops at " + TickTime(end) + " (tick " +
                    std::to_string(end) + "), where its state first differs.");
}

void TReplayWatch::Indexed(std::int32_t tick)
{
    // The second test keeps index[k] at tick k x INDEX_EVERY: tick 600 is filed only when two
    // states are there already.
    if (tick % INDEX_EVERY == 0 && tick / INDEX_EVERY == IndexSize()) {
        index.emplace_back();
        ahead->Save(index.back());
    }
    if (tick >= end)
        indexed = true;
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
    // indexed is tested before Step, so no tick is played past the end.
    for (std::int32_t n = 1; !indexed && ahead_player->Step(); ++n) {
        // Tested before Indexed, so that the state of a differing tick is not filed here.
        if (ahead_player->Mismatch()) {
            Differs(ahead_player->Tick());
            break;
        }
        Indexed(ahead_player->Tick());
        // The clock is read every 16 ticks only, so a call may overrun its budget by up to that
        // many.
        if (n % 16 == 0 && Clock::now() >= until)
            break;
    }
    if (ahead_player->AtEnd() && !ahead_player->Mismatch())
        indexed = true;
    // A target the index's game has passed is reached.
    if (target && (indexed || ahead_player->Tick() >= *target))
        Seek(*target);
    return !indexed;
}

std::int32_t TReplayWatch::KeptBefore(std::int32_t tick) const
{
    // With three states kept, tick 1000 gives min(3, 2) x 300 = 600.
    return std::min(tick / INDEX_EVERY, IndexSize() - 1) * INDEX_EVERY;
}

void TReplayWatch::Reach(std::int32_t tick)
{
    const std::int32_t kept = KeptBefore(tick);
    // From the nearest state kept, unless the watch stands nearer already.
    if (tick < Tick() || kept > Tick()) {
        // Standing at 700, a move to 1000 restores 900, but one to 850 plays on from 700, since
        // 600 lies further back. Game and player must go to the same tick together.
        Restore(index[static_cast<std::size_t>(kept / INDEX_EVERY)]);
        player.Resume(kept);
    }
    // The events of these ticks are dropped, so a move is silent.
    while (Tick() < tick && player.Step())
        if (player.Mismatch())
            Differs(Tick());
}

void TReplayWatch::Seek(std::int32_t tick)
{
    tick = std::clamp(tick, 0, end);
    // Time left over from before the move must not play ticks after it.
    pending_ms = 0.0;
    // The tick that play would start from. Standing at 100 with states 0 and 300, a seek to 1200
    // starts at 300; 900 ticks exceed AT_ONCE, so it waits. Once the index's game has reached
    // 1200, that state is filed and the same call succeeds at once.
    const std::int32_t from = tick >= Tick() ? std::max(KeptBefore(tick), Tick()) : KeptBefore(tick);
    if (tick - from <= AT_ONCE || indexed) {
        target.reset();
        Reach(tick);
        return;
    }
    // Too far to play at once: the index grows there between frames.
    if (!target)
        target_from = KeptBefore(tick);
    // A target changed while waiting keeps its first target_from, so progress is still measured
    // from there.
    target = tick;
}

double TReplayWatch::SeekProgress() const
{
    if (!target)
        return 1.0;
    // With target 3000, target_from 600 and the index's game at 1800, this is 1200 of 2400 ticks,
    // or 0.5.
    const std::int32_t come = std::max(KeptBefore(*target), ahead_player->Tick()) - target_from;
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
    // What is less than a tick stays in pending_ms for the next frame. A mismatch sets end to the
    // present tick, so AtEnd stops the loop.
    for (; pending_ms >= TICK_MS && run < MAX_CATCH_UP && !AtEnd(); ++run) {
        pending_ms -= TICK_MS;
        const std::vector<TGameEvent>* events = player.Step();
        if (!events)
            break;
        if (player.Mismatch())
            Differs(Tick());
        // Sounds and the log as in a game; the end's message is the watch's
        // to give (its bar says who won).
        CarryOut(player.Game().State(), *events, host, false);
    }
    // At the cap the remaining time is dropped; carried over, it would pile up on a slow machine.
    if (run == MAX_CATCH_UP)
        pending_ms = 0.0;
}

void TReplayWatch::Faster()
{
    speed = std::min(speed + 1, SPEEDS.size() - 1);
}

void TReplayWatch::Slower()
{
    // speed is unsigned, so 0 - 1 would wrap to a huge index.
    speed = speed > 0 ? speed - 1 : 0;
}

TInputFrame TReplayWatch::LastFrame() const
{
    // frames[i] is the input of tick i + 1, hence the - 1.
    return Tick() > 0 ? Replay().frames[static_cast<std::size_t>(Tick() - 1)] : TInputFrame{};
}

std::string TickTime(std::int32_t tick)
{
    // Whole seconds, rounded down; minutes run on past 59.
    const std::int32_t s = tick * TICK_MS / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}
