/*
 * Runs the host's end of a network game from one loop. Run drains the network events, then either
 * plays the current game on or keeps the lobby going until StartGame is due. Receive checks a
 * packet against its machine's state and hands it to the Read for its kind, which changes the
 * machines, the lobby, the silent seats or the turns. Seats travel between these as bit masks, and
 * a seat that passes between a machine and the computer has to be told to both turns and the
 * playing machines. EndGame closes a game however it ended, and the loop returns to the lobby.
 */
#include "net/nethost.h"

#include "formats/buildinfo.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <variant>

// reach and turns are handed *net, so net must be constructed before them. C++ follows the order
// of declaration in the class, not the order of this list.
TNetHost::TNetHost(TGame& game, const TNetHostConfig& c)
    : config(c),
      net(TNetTransport::Listen(config.port, static_cast<std::int32_t>(NET_MAX_MACHINES))),
      reach(*net, config.via, config.port_opened),
      silent(TSilenceTimes{config.wait_ms, config.computer_ms, config.return_ms}),
      turns(game, *net, machines, config, report)
{
}

TNetHost::~TNetHost() = default;

void TNetHost::Send(std::int32_t peer, const TPacket& packet, bool reliable)
{
    net->Send(peer, WritePacket(packet), reliable);
}

void TNetHost::SendPlaying(const TPacket& packet)
{
    for (std::int32_t p = 0; p < machines.Count(); ++p)
        if (machines[p].Playing())
            Send(p, packet, true);
}

void TNetHost::Receive(const TNetEvent& e)
{
    const Clock::time_point now = Clock::now();
    switch (e.kind) {
    case TNetEvent::TKind::CONNECTED:
        // A peer whose address the transport cannot give counts as a direct path.
        machines.Connect(e.peer, now).path =
            net->PeerAddress(e.peer) ? reach.PathOf(*net->PeerAddress(e.peer)) : TNetPath::DIRECT;
        lobby.Changed();
        return;
    case TNetEvent::TKind::GONE:
        Gone(e.peer);
        return;
    case TNetEvent::TKind::RECEIVED:
        break;
    }
    THostMachine& m = machines[e.peer];
    if (!m.Here())
        return;  // sent away: what it still sends is not read
    // Counted before the packet is parsed, so unreadable and ignored packets use up the allowance
    // too. Gone is called here at once, so the seats are dealt with without waiting for the
    // transport's own GONE event.
    if (m.Flooding(now, config.flood_per_s)) {
        ++report.dropped;
        net->Disconnect(e.peer);
        Gone(e.peer);
        return;
    }
    const std::optional<TPacket> packet = ReadPacket(e.bytes);
    if (!packet) {
        ++report.dropped;
        return;
    }
    // Only a packet that parses breaks a machine's silence, but it does so even when the verdict
    // below drops it.
    m.heard = now;
    switch (VerdictFor(m.state, *packet)) {
    case TPacketVerdict::DROPPED:
        ++report.dropped;
        return;
    case TPacketVerdict::IGNORED:
        return;
    case TPacketVerdict::READ:
        std::visit([this, &e](const auto& p) { Read(e.peer, p); }, *packet);
        return;
    }
}

// The first check that fails gives the reason for refusal, and an empty refused means welcome. The
// password is compared before the build, so a machine with a wrong password is not told which
// build the host runs.
void TNetHost::Read(std::int32_t peer, const THelloPacket& hello)
{
    TWelcomePacket welcome;
    if (machines[peer].state != TMachineState::CONNECTED)
        welcome.refused = "this machine has said hello already";
    else if (hello.password != config.password)
        welcome.refused = "the password is wrong";
    else if (!SameSource(hello.build.c_str(), BuildId()))
        welcome.refused = "this machine runs build " + hello.build + " and the host " + BuildId() +
                          ": both need the same version of the game";
    else if (turns.Playing()) {
        if (const std::optional<std::uint8_t> seats = Rejoin(peer, hello))
            welcome.seats = *seats;
        else
            welcome.refused = "a game is being played";
    } else {
        // Zero seats is a refusal only for a machine that brought players; one that brought none
        // is welcome to watch.
        welcome.seats = lobby.Seat(peer, hello.players);
        if (welcome.seats == 0 && !hello.players.empty())
            welcome.refused = "every seat is taken";
    }
    Send(peer, welcome, true);
    if (!welcome.refused.empty()) {
        net->Disconnect(peer);
        machines[peer].Leave();
        return;
    }
    // The seats are settled and the welcome is sent before SendStart, because the client's Begin
    // reads its seats to choose between guessing ahead and just watching.
    machines[peer].Welcome(welcome.seats, hello.players);
    if (turns.Playing())
        SendStart(peer);
    lobby.Changed();
}

// Nothing means refuse, 0 means let it in to watch, and other values are the bits of the seats it
// gets back.
std::optional<std::uint8_t> TNetHost::Rejoin(std::int32_t peer, const THelloPacket& hello)
{
    const Clock::time_point now = Clock::now();
    const std::optional<TSilentSeats::TReturn> back =
        silent.Returning(peer, hello.players, machines, lobby.MachineOfSeat(), now);
    if (!back) {
        if (!hello.players.empty())
            return std::nullopt;
        return 0;  // it watches
    }
    // The machine it was goes, if it is still here; the computer plays its
    // seats until the inputs of the one back come.
    if (machines[back->machine].Here()) {
        // A game is being played whenever this runs, so Gone leaves the old machine's seats
        // unfreed and GiveBack can still pass them on.
        net->Disconnect(back->machine);
        Gone(back->machine);
    }
    // This status goes to machines already playing; the one coming back gets its own from
    // SendStart.
    if (silent.TakeOver(back->seats, now))
        ComputerSeatsChanged();
    lobby.GiveBack(peer, back->seats);
    return back->seats;
}

void TNetHost::Read(std::int32_t peer, const TInputPacket& input)
{
    // What comes late from the game before is of no use now.
    if (input.game == turns.GameNumber() && !turns.Input(machines[peer], input, silent))
        ++report.dropped;
}

void TNetHost::Read(std::int32_t peer, const THashPacket& hash)
{
    if (hash.game != turns.GameNumber())
        return;
    if (std::optional<TDesync> d = turns.Check(peer, hash))
        Desync(std::move(*d));
}

void TNetHost::Read(std::int32_t peer, const TGoPacket&)
{
    // A machine whose game has ended may ask for the next while the host
    // still waits for the others to end theirs.
    if ((!turns.Playing() || turns.Over()) && machines[peer].seats != 0)
        lobby.Ask();
}

void TNetHost::Read(std::int32_t peer, const TOwnFiguresPacket& figures)
{
    if (figures.game == turns.GameNumber())
        machines[peer].figures = figures.figures;
}

// Sent unreliably, since a lost packet is replaced by the next one about a second later. Round
// trips are capped before the cast: 70000 ms is sent as 65535, the most 16 bits hold.
void TNetHost::SendFigures(Clock::time_point now)
{
    if (now - figures_sent < std::chrono::seconds(1))
        return;
    figures_sent = now;
    TFiguresPacket p{{}, turns.GameNumber()};
    for (std::int32_t peer = 0; peer < machines.Count() && p.machines.size() < NET_MAX_MACHINES; ++peer)
        if (machines[peer].Playing())
            p.machines.push_back({machines[peer].seats,
                                  static_cast<std::uint16_t>(std::min(net->RoundTripMs(peer), 65535.0)),
                                  machines[peer].figures});
    const std::vector<std::uint8_t> bytes = WritePacket(p);
    for (std::int32_t peer = 0; peer < machines.Count(); ++peer)
        if (machines[peer].Playing())
            net->Send(peer, bytes, false);
}

void TNetHost::Gone(std::int32_t peer)
{
    machines[peer].Leave();
    lobby.Changed();
    // In a game its seats wait for it (net/silentseats); in the lobby they
    // are free at once.
    if (!turns.Playing())
        lobby.Free(peer);
}

// The computer's seats must be known before Prepare, and Prepare must run before SendStart, which
// sends what turns.Start() returns. Machines that have connected but are not yet in the lobby get
// no start.
void TNetHost::StartGame()
{
    const std::uint8_t computer = lobby.SeatComputers();
    silent.Begin(computer);
    turns.Prepare(lobby.Players(), computer);
    for (std::int32_t p = 0; p < machines.Count(); ++p)
        if (machines[p].state == TMachineState::IN_LOBBY)
            SendStart(p);
    net->Flush();
    turns.Begin(computer);
    lobby.Started();
    // A machine says nothing in the lobby (its player may be reading the
    // last game's message): its silence counts from the game's start.
    const Clock::time_point now = Clock::now();
    for (THostMachine& m : machines)
        m.heard = now;
}

void TNetHost::SendStart(std::int32_t peer)
{
    machines[peer].Start();
    Send(peer, turns.Start(), true);
    if (silent.Computer())
        Send(peer, silent.Status(), true);
}

// The two flags are separate because the status can change while the computer's seats stay the
// same.
void TNetHost::Watch(Clock::time_point now)
{
    const TSilentSeats::TChange change = silent.Watch(now, machines, lobby.MachineOfSeat());
    if (change.computer)
        turns.SeatComputers(silent.Computer());
    if (change.status)
        SendPlaying(silent.Status());
}

void TNetHost::ComputerSeatsChanged()
{
    turns.SeatComputers(silent.Computer());
    SendPlaying(silent.Status());
}

void TNetHost::StepTicks(Clock::time_point now)
{
    bool stepped = false;
    while (!turns.Over()) {
        // Seats whose machines came back are theirs from this tick on.
        if (silent.HandBack(turns.NextTick()))
            ComputerSeatsChanged();
        // StepWhole is tried only once GatherComputers succeeds. The mask is read afresh for each
        // tick, so a seat handed back just above is no longer played by the computer in this one.
        if (!turns.GatherComputers(now, silent.Computer()) || !turns.StepWhole())
            break;
        stepped = true;
    }
    turns.Stepped(stepped, now);
}

void TNetHost::Play(Clock::time_point now)
{
    Watch(now);
    SendFigures(now);
    turns.FollowRoundTrips(now, silent.Computer());
    const std::int32_t before = turns.Made();
    StepTicks(now);
    // The game stays open after its last tick until the machines have it; the client's Ended sends
    // its inputs reliably for this. Testing this before looking for absent machines keeps a
    // finished game from being counted as abandoned.
    if (turns.Over()) {
        if (turns.EveryMachineHasTheEnd(now))
            EndGame(true, now);
        return;
    }
    bool any = false;
    for (const THostMachine& m : machines)
        any |= m.Playing();
    if (!any) {
        // Every machine has gone before the end: nobody is left to play for.
        EndGame(false, now);
        // An error ends Run's loop, so a host with no limit on games (0) sets none and goes back
        // to the lobby.
        if (config.games != 0)
            report.error = "every machine has left the game";
        return;
    }
    // Nothing to play: wait a moment for the machines.
    if (turns.Made() == before)
        if (const std::optional<TNetEvent> e = net->Poll(1))
            Receive(*e);
}

void TNetHost::Desync(TDesync d)
{
    ++report.desyncs;
    // Must come before EndGame, which calls End on the machines that SendPlaying picks by their
    // playing state. The client compares these hashes with its own to find which parts differ.
    SendPlaying(TDesyncPacket{d.tick, std::vector<std::uint64_t>(d.mine.begin(), d.mine.end())});
    net->Flush();
    EndGame(false, Clock::now());
    d.replay = turns.ReplayFile();
    const std::filesystem::path file = WriteDesyncReport(config.record_dir.empty() ? "." : config.record_dir, d);
    std::fprintf(stderr, "%s\n%s\n", DesyncMessage(d).c_str(),
                 file.empty() ? "The report could not be written." : ("The report: " + file.string()).c_str());
    if (config.games != 0)
        report.error = DesyncMessage(d);
}

// whole is true only when the last tick was reached and the machines have it; a desync, a stop or
// an empty game passes false.
void TNetHost::EndGame(bool whole, Clock::time_point now)
{
    turns.End(whole, now);
    silent.End();
    for (THostMachine& m : machines)
        m.End();
    // The seats of machines that left are free for the next game.
    lobby.FreeGone(machines);
    lobby.Changed();
}

bool TNetHost::Stopped() const
{
    // With no stop flag configured, the host cannot be stopped this way.
    return config.stop && config.stop->load();
}

TNetReport TNetHost::Run()
{
    // With games at 3 the loop ends once report.games reaches 3; with 0 it runs until a stop or an
    // error.
    while ((config.games == 0 || report.games < config.games) && report.error.empty()) {
        if (Stopped()) {
            if (turns.Playing())
                EndGame(false, Clock::now());
            break;
        }
        // Everything waiting is read before Play, so the ticks stepped in this round use the
        // newest inputs.
        while (const std::optional<TNetEvent> e = net->Poll(0))
            Receive(*e);
        Reach();
        const Clock::time_point now = Clock::now();
        if (turns.Playing()) {
            // Skips the lobby's wait of 5 ms; Play does its own wait of 1 ms, and only when no
            // tick was made.
            Play(now);
            continue;
        }
        lobby.SendWhenDue(*net, machines, now);
        if (lobby.Ready())
            StartGame();
        else if (const std::optional<TNetEvent> e = net->Poll(5))
            Receive(*e);
    }
    // Goodbye once what was sent has arrived: a desync's word, or the last
    // ticks, must reach every machine before the host is gone, and each
    // hears that the host closed rather than vanished.
    reach.Leave();
    net->Close(NET_GOODBYE_WAIT_MS, NET_GOODBYE_CLOSED);
    // Read after Close, so that the goodbye is counted too.
    report.bytes_sent = net->BytesSent();
    return report;
}

void TNetHost::Reach()
{
    reach.Pump();
    // Pump goes on every round, but invited is called at most once, with whichever comes first, a
    // code or a failure.
    if (invite_told)
        return;
    const std::optional<std::string> code = reach.Invite();
    const std::string failure = reach.Failure();
    if (code || !failure.empty()) {
        invite_told = true;
        if (config.invited)
            config.invited(code, failure);
    }
}
