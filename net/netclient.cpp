#include "net/netclient.h"

#include "game/game.h"
#include "game/gamestate.h"
#include "game/match.h"
#include "formats/buildinfo.h"
#include "playing/recorder.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace {
constexpr auto kTick = std::chrono::milliseconds(TICK_MS);
} // namespace

TNetClient::TNetClient(TGame& g, TNetClientConfig c)
    : TNetClient(g, std::make_unique<TGameStepper>(g), std::move(c))
{
}

TNetClient::TNetClient(TGame& g, std::unique_ptr<TTickStepper> s, TNetClientConfig c)
    : game(g), stepper(std::move(s)), config(std::move(c))
{
    if (!config.record_dir.empty())
        recorder = std::make_unique<TReplayRecorder>(config.record_dir, config.prune);
    net = TNetTransport::Connect(config.host, config.port);
    own_match = std::make_unique<TMatch>(game.State().match);
    connect_start = last_heard = Clock::now();
}

TNetClient::~TNetClient()
{
    bots.Seat(game.State(), {}, 0);
    // A game being played, or the last one's world, goes without a trace.
    if (game.Phase() != TGamePhase::IDLE)
        game.Drop();
    if (own_match)
        game.State().match = *own_match;
}

void TNetClient::Fail(const std::string& why)
{
    if (state == TNetClientState::PLAYING && recorder)
        recorder->Finish(WINNER_STOPPED);
    if (game.Phase() != TGamePhase::IDLE)
        game.Drop();
    state = TNetClientState::FAILED;
    if (report.error.empty())
        report.error = why;
}

void TNetClient::HostGone(std::vector<TGameEvent>& events)
{
    // The ticks that came before the host left are played first: the host
    // leaves once every machine has its game's last tick, and this one may
    // not have played them all yet.
    if (state == TNetClientState::PLAYING) {
        while (!Over())
            if (const std::optional<TInputFrame> f = line.Next())
                Stepped(*f, events);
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

std::int32_t TNetClient::ConnectingMs() const
{
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - connect_start).count());
}

void TNetClient::WaitForPacket(std::uint32_t timeout_ms)
{
    if (state != TNetClientState::FAILED && state != TNetClientState::CLOSED)
        if (const std::optional<TNetEvent> e = net->Poll(timeout_ms))
            Handle(*e);
}

void TNetClient::Go()
{
    if (state == TNetClientState::LOBBY && seats)
        net->Send(0, WritePacket(TGoPacket{}), true);
}

void TNetClient::Close(std::uint32_t timeout_ms)
{
    if (state == TNetClientState::PLAYING)
        Fail("this machine left the game");
    net->Close(timeout_ms);
    report.bytes_sent = net->BytesSent();
}

std::string TNetClient::Waiting() const
{
    if (state != TNetClientState::PLAYING)
        return "";
    std::string names = news.WaitedFor(header.setup.players);
    if (names.empty() && Clock::now() - last_heard > std::chrono::milliseconds(NET_WAIT_AFTER_MS))
        names = "the host";
    return names.empty() ? "" : "Waiting for " + names;
}

void TNetClient::Handle(const TNetEvent& e)
{
    switch (e.kind) {
    case TNetEvent::TKind::CONNECTED:
        net->Send(0, WritePacket(THelloPacket{BuildId(), config.players, config.password}), true);
        hello_sent = true;
        return;
    case TNetEvent::TKind::GONE:
        gone = hello_sent ? "the host " + Host() + " is gone" : "no answer from " + Host();
        host_closed = hello_sent && e.goodbye == NET_GOODBYE_CLOSED;
        return;
    case TNetEvent::TKind::RECEIVED:
        break;
    }
    const std::optional<TPacket> p = ReadPacket(e.bytes);
    if (!p) {
        ++report.dropped;
        return;
    }
    last_heard = Clock::now();
    switch (VerdictFor(state, *p)) {
    case TPacketVerdict::DROPPED:
        ++report.dropped;
        return;
    case TPacketVerdict::IGNORED:
        return;
    case TPacketVerdict::READ:
        std::visit([this](const auto& packet) { Read(packet); }, *p);
        return;
    }
}

void TNetClient::Read(const TWelcomePacket& welcome)
{
    if (!welcome.refused.empty())
        Fail("the host refused this machine: " + welcome.refused);
    else if (state == TNetClientState::CONNECTING) {
        seats = welcome.seats;
        state = TNetClientState::LOBBY;
    }
}

void TNetClient::Read(const TLobbyPacket& l)
{
    lobby = l;
}

void TNetClient::Read(const TStartPacket& start)
{
    // A game's start waits until the game before has ended here too; what
    // the host says of its seats comes after it.
    pending = start;
    news.Reset();
}

void TNetClient::Read(const TTicksPacket& ticks)
{
    // What comes late from the game before is of no use now.
    if (ticks.game != game_number)
        return;
    line.Add(ticks.first, ticks.frames);
    inputs.HostHas(ticks.yours);
}

void TNetClient::Read(const TStatusPacket& status)
{
    // Every machine hears of every seat the computer takes over, or hands
    // back, in the game it plays (not in one that starts after).
    const bool of_this_game = state == TNetClientState::PLAYING && !pending;
    news.Hear(status, seats, of_this_game ? &header : nullptr);
    if (state == TNetClientState::PLAYING)
        NamePlayers();
}

void TNetClient::Read(const TDelayPacket& d)
{
    if (d.game == game_number)
        delay_change = d;
}

void TNetClient::Begin(const TStartPacket& start)
{
    if (game.Phase() != TGamePhase::IDLE)
        game.Drop();  // the last game's world, kept for its last picture
    header = start.header;
    // The host's match is every machine's.
    game.State().match.first_to = header.match_first_to;
    game.State().match.wins = header.match_wins;
    stepper->Start(header.setup);
    if (recorder)
        recorder->Begin(header, game);
    winner = WINNER_STOPPED;
    line = TFrameLine(0);
    delay = start.input_delay;
    game_number = start.game;
    playout = TPlayout(PLAYOUT_CUSHION);
    inputs = TClientInputs();
    delay_change.reset();
    tick_limit = start.tick_limit;
    hashes.Clear();
    state = TNetClientState::PLAYING;
    // This machine's computer players take their seats afresh each game.
    TSeats levels;
    std::size_t i = 0;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if ((seats >> s & 1U) && i < config.computer.size())
            levels[static_cast<std::size_t>(s)] = config.computer[i++];
    bots.Seat(game.State(), levels, header.setup.seed);
    NamePlayers();
    computer_input.ReleaseAll();
    computer_input.DropCollected();
    people_pressed_before = true;
    started = last_step = next_input = last_send = Clock::now();
}

void TNetClient::NamePlayers()
{
    game.State().played_by = PlayedBy(header.seats, news.Computer(), bots.Seats());
}

std::array<TPlayerInput, 4> TNetClient::Produce(const TProduce& produce)
{
    // The people's keys and pads first, by player; then the computer
    // players, by the seats they play.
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
            input[static_cast<std::size_t>(s)] = by_computer ? computed.players[static_cast<std::size_t>(s)] : keys.players[i];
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
    const double now_ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (const std::optional<TInputPacket> p =
            inputs.Packet(seats, line.Received(), game_number, now_ms, net->AnswerWithinMs(0)))
        net->Send(0, WritePacket(*p), reliable);
}

void TNetClient::Stepped(const TInputFrame& f, std::vector<TGameEvent>& events)
{
    const std::vector<TGameEvent>& happened = stepper->Step(f);
    events.insert(events.end(), happened.begin(), happened.end());
    winner = std::max(winner, WinnerOf(happened));
    if (recorder)
        recorder->Tick(f);
    const std::int32_t tick = line.NextTick();
    if (tick % NET_HASH_EVERY == 0) {
        const std::uint64_t hash = stepper->Hash();
        net->Send(0, WritePacket(THashPacket{tick, hash, game_number}), true);
        hashes.Add(tick, hash, stepper->HashParts());
    }
}

void TNetClient::Read(const TDesyncPacket& p)
{
    ++report.desyncs;
    // A machine behind the host plays the ticks it has up to the one out
    // of step, to tell its state there.
    std::vector<TGameEvent> unheard;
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

bool TNetClient::Over() const
{
    return game.State().over || (tick_limit > 0 && line.NextTick() >= tick_limit);
}

void TNetClient::Ended()
{
    // The host hears for sure that this machine has the whole game.
    SendInputs(true);
    net->Flush();
    report.hashes.push_back(stepper->Hash());
    if (recorder)
        recorder->Finish(winner);
    report.play_s += std::chrono::duration<double>(Clock::now() - started).count();
    ++report.games;
    game_ended = true;
    // Back in the lobby: the next game starts as the first did.
    state = TNetClientState::LOBBY;
}

std::vector<TGameEvent> TNetClient::Pump(const TProduce& produce)
{
    std::vector<TGameEvent> events;
    const auto ended = [this] { return state == TNetClientState::FAILED || state == TNetClientState::CLOSED; };
    while (!ended())
        if (const std::optional<TNetEvent> e = net->Poll(0))
            Handle(*e);
        else
            break;
    if (ended())
        return events;
    if (!gone.empty()) {
        HostGone(events);
        return events;
    }
    if (pending && state != TNetClientState::PLAYING) {
        Begin(*pending);
        pending.reset();
    }
    const Clock::time_point now = Clock::now();
    if (state == TNetClientState::CONNECTING && ConnectingMs() > CONNECT_LIMIT_MS) {
        Fail("no answer from " + Host() + " in " + std::to_string(CONNECT_LIMIT_MS / 1000) + " s");
        return events;
    }
    if (state != TNetClientState::PLAYING)
        return events;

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
            inputs.Add(Produce(produce));
            next_input = std::max(next_input + kTick, now - std::chrono::milliseconds(NET_MADE_UP_MS));
        }
    }
    // Inputs the host may have lost go again with the new ones, whatever
    // else happens: a machine waiting for a tick still sends, and tells the
    // ticks it has.
    if (now - last_send >= std::chrono::milliseconds(NET_SEND_EVERY_MS)) {
        SendInputs();
        last_send = now;
    }
    bool stepped = false;
    // The wait for the first tick fills the pipeline; it is no stall.
    const bool begun = line.NextTick() > 0;
    const double now_ms = std::chrono::duration<double, std::milli>(now - started).count();
    for (std::int32_t n = playout.Take(now_ms, line.Received() - line.NextTick()); n > 0 && !Over(); --n) {
        Stepped(*line.Next(), events);
        stepped = true;
    }
    if (stepped) {
        if (begun && now - last_step > std::chrono::milliseconds(NET_STALL_MS))
            ++report.stalls_over_50ms;
        last_step = now;
    } else if (now - last_step > std::chrono::milliseconds(config.silence_ms)) {
        Fail("the host has sent no tick for " + std::to_string(config.silence_ms / 1000) + " s");
    }
    if (Over() && state == TNetClientState::PLAYING)
        Ended();
    report.bytes_sent = net->BytesSent();
    return events;
}
