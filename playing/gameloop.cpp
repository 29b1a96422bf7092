/*
 * Advance turns real time into whole ticks, and each Tick passes one input frame through the
 * stepper, the recorder and the host. The computer players' holds go into the collector before the
 * frame is taken, so they reach the game by the same way as keys and pads. Start and Stop end the
 * current recording before they touch the game, because the recorder hashes the game's state as it
 * finishes.
 */
#include "playing/gameloop.h"

#include "playing/computerplayers.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "game/gametick.h"
#include "game/match.h"
#include "formats/buildinfo.h"
#include "playing/recorder.h"
#include "playing/tickevents.h"
#include "playing/gamehost.h"
#include "playing/localgame.h"

#include <ctime>
#include <string>

namespace {

// What a replay says of the game about to be played.
TReplayHeader HeaderOf(const TGame& game, const TComputerPlayers* bots)
{
    TReplayHeader h;
    h.game_version = GameVersion();
    h.build = BuildId();
    h.setup = game.Setup();
    h.match_first_to = game.State().match.first_to;
    h.match_wins = game.State().match.wins;
    if (bots) {
        // A seat without a level is a person, and a level that is neither EASY nor NORMAL is
        // written as HARD, so a new level needs its own case here.
        const TSeats seats = bots->Seats();
        for (std::size_t i = 0; i < seats.size(); ++i)
            h.seats[i] = !seats[i]                          ? TSeatPlayer::PERSON
                         : *seats[i] == TBotLevel::EASY   ? TSeatPlayer::EASY
                         : *seats[i] == TBotLevel::NORMAL ? TSeatPlayer::NORMAL
                                                          : TSeatPlayer::HARD;
    }
    h.date = static_cast<std::int64_t>(std::time(nullptr));
    return h;
}

} // namespace

TGameLoop::TGameLoop(TGame& game, TGameHost& h, TInputCollector& i, TComputerPlayers* b)
    : TGameDriver(game), host(h), bots(b), input(i)
{
}

std::string TGameLoop::Start(std::uint64_t seed)
{
    TKeyBindings keys = input.Bindings();
    try {
        LoadKeyBindings(keys);
    } catch (...) {
        input.SetBindings(keys);  // what the file gives, for the side panel
        throw;
    }
    input.SetBindings(keys);
    // ReleaseAll clears only what is held; presses already counted stay in the collecting frame
    // until DropCollected empties it.
    input.ReleaseAll();
    input.DropCollected();
    if (bots)
        bots->Seat(Game().State(), bots->Seats(), seed);
    pending_ms = 0.0;
    if (recorder)
        recorder->Finish(WINNER_STOPPED);
    std::string note = StartLocalGame(Game(), seed, options, played_on);
    header_due = recorder != nullptr;
    return note;
}

void TGameLoop::Stop()
{
    if (recorder)
        recorder->Finish(WINNER_STOPPED);
    header_due = false;
    StopLocalGame(Game(), options);
}

void TGameLoop::Record(TReplayRecorder* r)
{
    // Setting the same recorder again leaves its recording running. A new one set in mid-game has
    // no header yet, so its Tick does nothing until the game after the next Start.
    if (recorder && recorder != r)
        recorder->Finish(WINNER_STOPPED);
    recorder = r;
}

void TGameLoop::Tick()
{
    // A paused game must tick too, since the command to resume reaches it in a frame.
    const TGamePhase phase = Game().Phase();
    if (phase != TGamePhase::RUNNING && phase != TGamePhase::PAUSED)
        return;
    host.BeforeTick();
    if (bots)
        input.Hold(bots->Play(Game().State()), TInputSource::COMPUTER);  // as keys do, before the frame is taken
    // The first tick finds the game as its driver set it up (the
    // simulator's blast scenario changes a weapon after Start).
    if (recorder && header_due) {
        recorder->Begin(HeaderOf(Game(), bots), Game());
        header_due = false;
    }
    const TInputFrame frame = input.TakeFrame();
    const std::vector<TGameEvent>& events = played_on->Step(frame);
    if (recorder) {
        recorder->Tick(frame);
        // A recording that cannot be written is said once, in the log.
        if (const std::string problem = recorder->Untold(); !problem.empty())
            host.LogLine(problem);
    }
    const TGameEvent* over = CarryOut(Game().State(), events, host);
    if (over) {
        // Finish has to come before StopLocalGame, as it stores the hash of the final state. A
        // negative player means that nobody won.
        if (recorder)
            recorder->Finish(over->player >= 0 ? over->player : WINNER_NOBODY);
        StopLocalGame(Game(), options);  // the world is torn down and the options written
        return;
    }
    // The count runs on from game to game, so drawing falls on the loop's ticks 3, 6, 9 and so on.
    if (++ticks % TICKS_PER_FRAME == 0)
        host.Draw();
}

std::int32_t TGameLoop::Advance(double real_ms)
{
    const TGamePhase phase = Game().Phase();
    if (phase != TGamePhase::RUNNING && phase != TGamePhase::PAUSED) {
        pending_ms = 0.0;
        return 0;
    }
    pending_ms += real_ms;
    std::int32_t run = 0;
    for (; pending_ms >= TICK_MS && run < MAX_CATCH_UP; ++run) {
        pending_ms -= TICK_MS;
        Tick();
    }
    // Only a backlog of a whole tick or more is dropped: after 5 ticks, 7.5 ticks' worth of time
    // leaves 2.5 and becomes 0, while 5.4 leaves 0.4 for the next call.
    if (run == MAX_CATCH_UP && pending_ms >= TICK_MS)
        pending_ms = 0.0;
    return run;
}
