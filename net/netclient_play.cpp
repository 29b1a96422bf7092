// A machine's part of a game being played: its start, its own inputs, what
// the host's frames settle, and the game's end (the ticks played:
// netclient_ticks.cpp).

#include "net/netclient.h"

#include "formats/buildinfo.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "game/match.h"
#include "playing/recorder.h"

#include <algorithm>
#include <utility>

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
    // The input is for the tick inputs.Made(); the game shown has played
    // the ticks before the next it plays.
    const std::int32_t played = rollback ? rollback->Played() : line.NextTick();
    computer_input.Hold(bots.Play(game.State(), std::max(inputs.Made() - played, 0)), TInputSource::COMPUTER);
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
