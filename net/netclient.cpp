/*
 * Runs one machine's side of a networked game, from reaching the host to playing its ticks. The
 * caller drives it through Pump, which looks after the rendezvous, empties the transport's queue,
 * begins a waiting game, plays ticks and sends inputs. Handle sorts the events and passes each
 * packet that suits the current state to the Read for its type; these mostly store what came, for
 * Pump to act on later. Fail ends it all from any point, and Pump does no more work once the state
 * is FAILED or CLOSED.
 */
#include "net/netclient.h"

#include "game/game.h"
#include "game/gamestate.h"
#include "game/match.h"
#include "formats/buildinfo.h"
#include "playing/recorder.h"
#include "net/rendezvouswire.h"

#include <algorithm>
#include <utility>
#include <variant>

TNetClient::TNetClient(TGame& g, TNetClientConfig c)
    : TNetClient(g, std::make_unique<TGameStepper>(g), std::move(c))
{
}

TNetClient::TNetClient(TGame& g, std::unique_ptr<TTickStepper> s, TNetClientConfig c)
    : game(g), stepper(std::move(s)), config(std::move(c))
{
    if (!config.record_dir.empty())
        recorder = std::make_unique<TReplayRecorder>(config.record_dir, config.prune);
    if (config.invite) {
        // An invite gives no address to connect to yet, so the transport is only opened here, and
        // Meet connects it once a path is found.
        net = TNetTransport::Open();
        InterceptRendezvous(*net);
        meeting = std::make_unique<TRendezvousJoin>(TNetTransport::Find(config.via.host, config.via.port),
                                                    *config.invite);
    } else {
        net = TNetTransport::Connect(config.host, config.port);
    }
    // A copy of the match settings from before any game here, which the destructor puts back.
    own_match = std::make_unique<TMatch>(game.State().match);
    // The connecting time counts from here, so time spent at the rendezvous uses up part of
    // CONNECT_LIMIT_MS too.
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
    // The recording is finished before the state changes, since this test needs to see PLAYING
    // still.
    if (state == TNetClientState::PLAYING && recorder)
        recorder->Finish(WINNER_STOPPED);
    if (game.Phase() != TGamePhase::IDLE)
        game.Drop();
    state = TNetClientState::FAILED;
    // The first error stands: a later failure, often only a result of the first, does not replace
    // it.
    if (report.error.empty())
        report.error = why;
}

std::string TNetClient::Host() const
{
    if (config.invite)
        return config.invite->Shown();
    return config.host + ":" + std::to_string(config.port);
}

void TNetClient::Meet()
{
    if (!meeting)
        return;
    // The exchange goes on at each call even after a path is found; met only keeps the connection
    // from being started twice.
    ExchangeRendezvous(*net, *meeting, RendezvousNowMs());
    if (met)
        return;
    if (const std::optional<TUdpAddress> path = meeting->Path()) {
        met = true;
        net->ConnectTo(*path);
    } else if (meeting->State() == TRendezvousJoin::TState::FAILED) {
        Fail("the rendezvous " + config.via.ToString() + " found no way to " + Host() + ": " + meeting->Failure());
    }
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
    // Leaving in the middle of a game counts as a failure, which also finishes the recording;
    // leaving from the lobby does not.
    if (state == TNetClientState::PLAYING)
        Fail("this machine left the game");
    net->Close(timeout_ms);
    report.bytes_sent = net->BytesSent();
}

std::string TNetClient::Waiting() const
{
    if (state != TNetClientState::PLAYING)
        return "";
    // Seats that are waited for are named first; the host is named only when there are none and
    // nothing readable has come from it for NET_WAIT_AFTER_MS.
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
        // The loss is only noted here. Pump acts on it after its queue is empty, so packets that
        // came in the same batch are still read. Before the hello went out there was no connection
        // to lose, hence the two wordings.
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
    // Set before the verdict, so a packet that is dropped or ignored still shows that the host is
    // alive; one that cannot be read does not.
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
        // Only the first welcome counts, as the state leaves CONNECTING here.
        seats = welcome.seats;
        state = TNetClientState::LOBBY;
        if (!report.measures)
            report.measures.emplace();
        report.measures->join_ms = ConnectingMs();
    }
}

void TNetClient::Read(const TLobbyPacket& l)
{
    lobby = l;
    // The path this machine's packets take, as the host sees them come.
    if (report.measures && l.you < l.machines.size())
        report.measures->path = l.machines[l.you].path;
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
    // For example, with first 100, three frames and yours 107, the host has made the ticks up to
    // 102 and holds this machine's inputs up to 106, so inputs_early is 4. A negative value means
    // that inputs came too late.
    line.Add(ticks.first, ticks.frames);
    inputs.HostHas(ticks.yours);
    // The host has made every tick before first + count when it sent this:
    // this machine's inputs beyond that came before the host needed them.
    inputs_early = ticks.yours - ticks.first - static_cast<std::int32_t>(ticks.frames.size());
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
    // Only the latest change is kept, and one meant for another game is left out.
    if (d.game == game_number)
        delay_change = d;
}

// Returns the ticks played in this call, which may be none. The order of the steps matters: what
// has arrived is read before ticks are played, so that they can use it.
std::vector<TTickPlayed> TNetClient::Pump(const TProduce& produce)
{
    std::vector<TTickPlayed> played;
    const auto ended = [this] { return state == TNetClientState::FAILED || state == TNetClientState::CLOSED; };
    if (!ended())
        Meet();
    // The state is tested before each event, as handling one may fail the client.
    while (!ended())
        if (const std::optional<TNetEvent> e = net->Poll(0))
            Handle(*e);
        else
            break;
    if (ended())
        return played;
    if (!gone.empty()) {
        HostGone(played);
        return played;
    }
    // Begin comes before the test for PLAYING below, so a game that starts here can play in the
    // same call. While a game is still on, the new start stays in pending.
    if (pending && state != TNetClientState::PLAYING) {
        Begin(*pending);
        pending.reset();
    }
    const Clock::time_point now = Clock::now();
    if (state == TNetClientState::CONNECTING && ConnectingMs() > CONNECT_LIMIT_MS) {
        Fail("no answer from " + Host() + " in " + std::to_string(CONNECT_LIMIT_MS / 1000) + " s");
        return played;
    }
    if (state != TNetClientState::PLAYING)
        return played;
    // Either way of playing may change the state, which is why the steps after it test for PLAYING
    // again.
    if (rollback)
        PlayRollback(now, produce, played);
    else
        PlayLockstep(now, produce, played);
    // Inputs the host may have lost go again with the new ones, whatever
    // else happens: a machine waiting for a tick still sends, and tells the
    // ticks it has.
    if (state == TNetClientState::PLAYING && now - last_send >= std::chrono::milliseconds(NET_SEND_EVERY_MS)) {
        SendInputs();
        last_send = now;
    }
    if (state == TNetClientState::PLAYING && now - figures_sent >= std::chrono::seconds(1)) {
        net->Send(0, WritePacket(TOwnFiguresPacket{OwnFigures(), game_number}), false);
        figures_sent = now;
    }
    // Comes after the sending above, so inputs and figures that are due still go out in the call
    // that plays the last tick.
    if (Over() && state == TNetClientState::PLAYING)
        Ended();
    report.bytes_sent = net->BytesSent();
    // Relies on measures having been filled when the welcome was read.
    report.measures->round_trip_ms = net->RoundTripMs(0);
    return played;
}
