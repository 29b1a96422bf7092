// A machine's part of a game being played: its start, its own inputs, the
// ticks played in lockstep or ahead of the host, what the host's frames
// settle, and the game's end.

#include "net/netclient.h"

#include "formats/buildinfo.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "game/match.h"
#include "playing/recorder.h"

#include <algorithm>
#include <utility>

namespace {

constexpr auto kTick = std::chrono::milliseconds(TICK_MS);
// Ahead of the host, at most this many ticks due by real time are played
// in one call; a longer wait is not made up.
constexpr std::int32_t kMostMadeUp = NET_MADE_UP_MS / TICK_MS;
// Ticks that this machine's inputs may come before the host needs them, for
// a packet lost or late; a machine further ahead plays its ticks a tenth
// slower, so that every machine's inputs come together. Slower ticks rather
// than one held back: an input made waits for its tick at most a
// millisecond or so longer, not a whole tick.
constexpr std::int32_t kEarlyEnough = 3;
constexpr auto kSlowTick = kTick + kTick / 10;

double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

void TNetClient::Begin(const TStartPacket& start)
{
    if (game.Phase() != TGamePhase::IDLE)
        game.Drop();  // the last game's world, kept for its last picture
    header = start.header;
    // The host's match is every machine's.
    game.State().match.first_to = header.match_first_to;
    game.State().match.wins = header.match_wins;
    // A machine that only watches has no input of its own to show at once:
    // it plays the host's ticks as they come, and never shows a guess.
    if (config.lockstep || seats == 0) {
        rollback.reset();
        stepper->Start(header.setup);
    } else {
        rollback.emplace(*stepper, seats);
        rollback->Start(header.setup);
    }
    if (recorder)
        recorder->Begin(header, game);
    winner = WINNER_STOPPED;
    last_over.reset();
    settled = 0;
    settled_over = false;
    line = TFrameLine(0);
    delay = start.input_delay;
    game_number = start.game;
    playout = TPlayout(PLAYOUT_CUSHION);
    inputs = TClientInputs();
    delay_change.reset();
    tick_limit = start.tick_limit;
    hashes.Clear();
    made_at.clear();
    last_own = {};
    change_shown = false;
    settled_events.clear();
    ticks_waited = 0;
    figures.reset();
    inputs_early = 0;
    state = TNetClientState::PLAYING;
    if (!report.measures)
        report.measures.emplace();
    report.measures->lockstep = !rollback;
    // This machine's computer players take their seats afresh each game.
    TSeats levels;
    std::size_t i = 0;
    people_seats = 0;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if ((seats >> s & 1U) && i < config.players.size()) {
            if (i < config.computer.size() && config.computer[i])
                levels[static_cast<std::size_t>(s)] = config.computer[i];
            else
                people_seats |= static_cast<std::uint8_t>(1U << s);
            ++i;
        }
    bots.Seat(game.State(), levels, header.setup.seed);
    NamePlayers();
    computer_input.ReleaseAll();
    computer_input.DropCollected();
    people_pressed_before = true;
    started = last_step = next_input = next_tick = last_send = Clock::now();
}

void TNetClient::NamePlayers()
{
    game.State().played_by = PlayedBy(header.seats, news.Computer(), bots.Seats());
}

std::array<TPlayerInput, 4> TNetClient::Produce(const TProduce& produce)
{
    // The people's keys and pads first, by player; then the computer
    // players, by the seats they play: they see this machine's game as a
    // person does, guesses and all.
    // What the people pressed before the game began is not part of it.
    if (std::exchange(people_pressed_before, false))
        (void)produce();
    const TInputFrame keys = produce();
    computer_input.Hold(bots.Play(game.State()), TInputSource::COMPUTER);
    const TInputFrame computed = computer_input.TakeFrame();
    std::array<TPlayerInput, 4> input{};
    std::size_t i = 0;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if ((seats >> s & 1U) && i < config.players.size()) {
            const bool by_computer = i < config.computer.size() && config.computer[i];
            input[static_cast<std::size_t>(s)] =
                by_computer ? computed.players[static_cast<std::size_t>(s)] : keys.players[i];
            ++i;
        }
    return input;
}

void TNetClient::SendInputs(bool reliable)
{
    if (!seats) {
        // Watching: it only tells which ticks it has.
        net->Send(0, WritePacket(TInputPacket{0, 0, {}, line.Received() - 1, game_number}), reliable);
        return;
    }
    const double now_ms = Ms(Clock::now() - started);
    if (const std::optional<TInputPacket> p =
            inputs.Packet(seats, line.Received(), game_number, now_ms, net->AnswerWithinMs(0)))
        net->Send(0, WritePacket(*p), reliable);
}

void TNetClient::MakeOwnInputs(std::int32_t until, const TProduce& produce)
{
    while (inputs.Made() < until) {
        const std::array<TPlayerInput, 4> own = Produce(produce);
        // A person's press, or a hold begun or ended: what they wait to see.
        bool changed = false;
        for (std::size_t s = 0; s < own.size(); ++s)
            if (people_seats >> s & 1U)
                changed |= own[s] != last_own[s] || own[s].fire_presses || own[s].weapon_presses;
        last_own = own;
        made_at.push_back({inputs.Made(), Clock::now(), changed});
        inputs.Add(own);
        if (rollback)
            rollback->AddOwn(own);
    }
}

void TNetClient::Shown(std::int32_t tick)
{
    // The input was made during this call, maybe after its start.
    const Clock::time_point now = Clock::now();
    while (!made_at.empty() && made_at.front().tick <= tick) {
        if (made_at.front().tick == tick) {
            report.measures->input_to_screen_ms.push_back(Ms(now - made_at.front().at));
            change_shown |= made_at.front().changed;
        }
        made_at.pop_front();
    }
}

void TNetClient::Settle(std::int32_t tick, const TInputFrame& frame, const std::vector<TGameEvent>& events,
                        std::uint64_t hash, const TStateParts& parts)
{
    settled = tick;
    if (!events.empty())
        settled_events.push_back(events);
    const std::int32_t won = WinnerOf(events);
    winner = std::max(winner, won);
    if (won != WINNER_STOPPED) {
        settled_over = true;
        for (const TGameEvent& e : events)
            if (e.kind == TGameEventKind::GAME_OVER)
                last_over = e;
    }
    // The replay's hashes fall on ticks the host hashes too.
    static_assert(REPLAY_HASH_EVERY % NET_HASH_EVERY == 0);
    if (recorder)
        recorder->Tick(frame, hash);
    if (tick % NET_HASH_EVERY == 0) {
        net->Send(0, WritePacket(THashPacket{tick, hash, game_number}), true);
        hashes.Add(tick, hash, parts);
    }
}

void TNetClient::Stepped(const TInputFrame& f, std::vector<TTickPlayed>& played)
{
    const std::int32_t tick = line.NextTick();  // counted from 1: the frame is taken
    const std::vector<TGameEvent>& events = stepper->Step(f);
    played.push_back({tick - 1, false, events});
    const bool hashed = tick % NET_HASH_EVERY == 0;
    Settle(tick, f, events, hashed ? stepper->Hash() : 0, hashed ? stepper->HashParts() : TStateParts{});
}

void TNetClient::PlayLockstep(Clock::time_point now, const TProduce& produce, std::vector<TTickPlayed>& played)
{
    if (delay_change && line.NextTick() >= delay_change->tick) {
        delay = delay_change->input_delay;
        delay_change.reset();
    }
    if (seats && !Over()) {
        // Ticks already whole (after a return) need no input of this machine.
        inputs.SkipTo(line.NextTick());
        // One tick of input each 10 ms of real time, at most the lead
        // ahead of the game; a tick late now is made up at the next, a long
        // wait is not.
        if (now >= next_input && inputs.Made() < line.NextTick() + Lead(delay, net->AnswerWithinMs(0))) {
            MakeOwnInputs(inputs.Made() + 1, produce);
            next_input = std::max(next_input + kTick, now - std::chrono::milliseconds(NET_MADE_UP_MS));
        }
    }
    bool stepped = false;
    // The wait for the first tick fills the pipeline; it is no stall.
    const bool begun = line.NextTick() > 0;
    for (std::int32_t n = playout.Take(Ms(now - started), line.Received() - line.NextTick()); n > 0 && !Over();
         --n) {
        Stepped(*line.Next(), played);
        Shown(line.NextTick() - 1);
        stepped = true;
    }
    if (stepped) {
        // Ticks due by real time since the last one played, that waited.
        if (begun)
            ticks_waited += std::max<std::int64_t>((now - last_step) / kTick - 1, 0);
        if (begun && now - last_step > std::chrono::milliseconds(NET_STALL_MS))
            ++report.stalls_over_50ms;
        last_step = now;
    } else if (now - last_step > std::chrono::milliseconds(config.silence_ms)) {
        Fail("the host has sent no tick for " + std::to_string(config.silence_ms / 1000) + " s");
    }
}

void TNetClient::CatchUp(std::vector<TTickPlayed>& played)
{
    while (const std::optional<TInputFrame> f = line.Next())
        rollback->Confirm(*f);
    const std::vector<TTickPlayed> again = rollback->Advance(std::max(rollback->Confirmed() - rollback->Played(), 0));
    played.insert(played.end(), again.begin(), again.end());
    for (const TSettledTick& s : rollback->TakeSettled())
        if (!Over())
            Settle(s.tick + 1, s.frame, s.events, s.hash, s.parts);
}

void TNetClient::PlayRollback(Clock::time_point now, const TProduce& produce, std::vector<TTickPlayed>& played)
{
    while (const std::optional<TInputFrame> f = line.Next())
        rollback->Confirm(*f);
    own_delay = config.input_delay ? std::clamp(*config.input_delay, 0, NET_MOST_OWN_DELAY)
                                   : OwnDelay(net->RoundTripMs(0), net->RoundTripVarianceMs(0));
    // One tick each 10 ms of real time; after a wait, a few made up, no more.
    // Inputs far earlier than the host needs them: this machine is ahead of
    // the others.
    const auto tick = inputs_early > kEarlyEnough ? kSlowTick : kTick;
    std::int32_t due = 0;
    for (; now >= next_tick && due < kMostMadeUp; ++due)
        next_tick += tick;
    if (now >= next_tick)
        next_tick = now + tick;
    // The game begins here with the host's first tick, as in lockstep: a
    // machine that played on before would stand still once MOST_AHEAD ticks
    // ahead, for as long as the slowest machine takes to hear of the start.
    // Its first input goes out meanwhile, for the host to make that tick.
    const bool begun = rollback->Confirmed() > 0;
    if (!begun) {
        due = 0;
        next_tick = now + kTick;
    }
    if (Over())
        due = 0;
    if (tick_limit > 0)
        due = std::min(due, tick_limit - rollback->Played());
    if (seats) {
        // Ticks already whole (after a return) need no input of this machine.
        inputs.SkipTo(rollback->Confirmed());
        rollback->SkipOwnTo(inputs.Made());
        MakeOwnInputs(std::max(rollback->Played() + std::max(due, 0) + own_delay, begun ? 0 : 1), produce);
    }
    const std::int32_t before = rollback->Played();
    const TDiscPlaces guessed = DiscPlaces(game.State());
    const Clock::time_point start = Clock::now();
    std::vector<TTickPlayed> now_played = rollback->Mend();
    if (!now_played.empty()) {
        report.measures->rollback_ticks.push_back(rollback->LastRollback());
        report.measures->resimulate_ms.push_back(Ms(Clock::now() - start));
        const TDiscPlaces mended = DiscPlaces(game.State());
        for (std::size_t s = 0; s < guessed.size(); ++s)
            if (!((seats >> s) & 1U) && guessed[s] && mended[s]) {
                corrections[s].x += guessed[s]->x - mended[s]->x;
                corrections[s].y += guessed[s]->y - mended[s]->y;
            }
    }
    for (TTickPlayed& p : rollback->Play(std::max(due, 0)))
        now_played.push_back(std::move(p));
    // What a tick takes here, smoothed, bounds how far ahead it may play.
    if (!now_played.empty()) {
        const double per_tick = Ms(Clock::now() - start) / static_cast<double>(now_played.size());
        tick_ms = tick_ms > 0 ? tick_ms + (per_tick - tick_ms) / 16 : per_tick;
        rollback->LimitAhead(AheadWithin(tick_ms, TRollback::MOST_AHEAD));
    }
    const std::int32_t new_ticks = rollback->Played() - before;
    ticks_waited += std::max(due - new_ticks, 0);
    for (const TTickPlayed& p : now_played)
        if (!p.again)
            Shown(p.tick);
    played.insert(played.end(), now_played.begin(), now_played.end());
    for (const TSettledTick& s : rollback->TakeSettled())
        if (!Over())
            Settle(s.tick + 1, s.frame, s.events, s.hash, s.parts);
    if (new_ticks > 0) {
        if (before > 0 && now - last_step > std::chrono::milliseconds(NET_STALL_MS))
            ++report.stalls_over_50ms;
        last_step = now;
    } else if (now - last_step > std::chrono::milliseconds(config.silence_ms)) {
        Fail("the host has sent no tick for " + std::to_string(config.silence_ms / 1000) + " s");
    }
}

void TNetClient::Read(const TDesyncPacket& p)
{
    ++report.desyncs;
    // A machine behind the host plays the ticks it has up to the one out
    // of step, to tell its state there.
    std::vector<TTickPlayed> unheard;
    if (rollback)
        CatchUp(unheard);
    else
        while (line.NextTick() < p.tick && !Over())
            if (const std::optional<TInputFrame> f = line.Next())
                Stepped(*f, unheard);
            else
                break;
    TDesync d = hashes.Desync(p.tick, p.parts);
    if (recorder) {
        recorder->Finish(WINNER_STOPPED);
        d.replay = recorder->File();
    }
    desync_file = WriteDesyncReport(config.record_dir.empty() ? "." : config.record_dir, d);
    game.Drop();
    state = TNetClientState::FAILED;
    report.error = DesyncMessage(d);
}

void TNetClient::HostGone(std::vector<TTickPlayed>& played)
{
    // The ticks that came before the host left are played first: the host
    // leaves once every machine has its game's last tick, and this one may
    // not have played them all yet.
    if (state == TNetClientState::PLAYING) {
        if (rollback)
            CatchUp(played);
        else
            while (!Over())
                if (const std::optional<TInputFrame> f = line.Next())
                    Stepped(*f, played);
                else
                    break;
        if (Over()) {
            Ended();
            // The game is whole: what the host's going means is for the
            // next call to say, once the driver has had the game's end.
            if (!host_closed)
                return;
        }
    }
    if (state == TNetClientState::LOBBY && host_closed) {
        state = TNetClientState::CLOSED;
        farewell = "The host has closed the game.";
        return;
    }
    Fail(state == TNetClientState::PLAYING && host_closed ? "the host left the game before its end" : gone);
}

void TNetClient::Ended()
{
    // The host hears for sure that this machine has the whole game.
    SendInputs(true);
    net->Flush();
    report.hashes.push_back(stepper->Hash());
    report.measures->game_ticks.push_back(settled);
    if (recorder)
        recorder->Finish(winner);
    report.play_s += std::chrono::duration<double>(Clock::now() - started).count();
    ++report.games;
    game_ended = true;
    // Back in the lobby: the next game starts as the first did.
    state = TNetClientState::LOBBY;
}

TPlayFigures TNetClient::OwnFigures() const
{
    TPlayFigures f;
    f.lockstep = !rollback;
    f.input_delay = static_cast<std::uint8_t>(std::clamp(rollback ? own_delay : delay, 0, NET_MAX_DELAY));
    if (rollback) {
        f.last_rollback = static_cast<std::uint8_t>(std::min(rollback->LastRollback(), 255));
        f.most_rollback = static_cast<std::uint8_t>(std::min(rollback->MostRollback(), 255));
    }
    f.ticks_waited = static_cast<std::uint32_t>(std::clamp<std::int64_t>(ticks_waited, 0, REPLAY_MAX_TICKS));
    return f;
}

void TNetClient::Read(const TFiguresPacket& p)
{
    if (p.game == game_number)
        figures = p;
}
