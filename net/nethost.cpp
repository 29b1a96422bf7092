#include "net/nethost.h"

#include "game/game.h"
#include "net/seats.h"
#include "formats/buildinfo.h"
#include "playing/recorder.h"

#include <algorithm>
#include <bit>

TNetHost::TNetHost(TGame& g, const TNetHostConfig& c) : game(g), config(c)
{
    net = TNetTransport::Listen(config.port, static_cast<std::int32_t>(NET_MAX_MACHINES));
    if (!config.record_dir.empty())
        recorder = std::make_unique<TReplayRecorder>(config.record_dir, config.prune);
}

TNetHost::~TNetHost() = default;

void TNetHost::Send(std::int32_t peer, const TPacket& packet, bool reliable)
{
    net->Send(peer, WritePacket(packet), reliable);
}

bool TNetHost::Flooding(TMachine& m, Clock::time_point now)
{
    if (now - m.second >= std::chrono::seconds(1)) {
        m.second = now;
        m.packets = 0;
    }
    return ++m.packets > config.flood_per_s;
}

void TNetHost::Receive(const TNetEvent& e)
{
    if (e.peer >= static_cast<std::int32_t>(machines.size()))
        machines.resize(static_cast<std::size_t>(e.peer) + 1);
    TMachine& m = machines[static_cast<std::size_t>(e.peer)];
    const Clock::time_point now = Clock::now();
    if (e.kind == TNetEvent::TKind::CONNECTED) {
        m = TMachine{};
        m.here = true;
        m.heard = m.second = now;
        lobby_changed = true;
        return;
    }
    if (e.kind == TNetEvent::TKind::GONE) {
        Gone(e.peer);
        return;
    }
    if (!m.here)
        return;  // sent away: what it still sends is not read
    if (Flooding(m, now)) {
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
    m.heard = now;
    if (const auto* hello = std::get_if<THelloPacket>(&*packet))
        Welcome(e.peer, *hello);
    else if (const auto* input = std::get_if<TInputPacket>(&*packet)) {
        // What comes late from the game before is of no use now.
        if (playing && m.in_game && input->game == game_number)
            Input(m, *input);
    } else if (const auto* hash = std::get_if<THashPacket>(&*packet)) {
        if (playing && m.in_game && hash->game == game_number)
            Hash(e.peer, *hash);
    } else if (std::holds_alternative<TGoPacket>(*packet)) {
        // A machine whose game has ended may ask for the next while the
        // host still waits for the others to end theirs.
        go |= (!playing || Over()) && m.seats != 0;
    } else {
        ++report.dropped;  // no machine sends the host anything else
    }
}

void TNetHost::Welcome(std::int32_t peer, const THelloPacket& hello)
{
    TMachine& m = machines[static_cast<std::size_t>(peer)];
    TWelcomePacket welcome;
    if (!m.players.empty() || m.in_game || m.seats)
        welcome.refused = "this machine has said hello already";
    else if (hello.password != config.password)
        welcome.refused = "the password is wrong";
    else if (!SameSource(hello.build.c_str(), BuildId()))
        welcome.refused = "this machine runs build " + hello.build + " and the host " + BuildId() +
                          ": both need the same version of the game";
    else if (playing) {
        // A machine that left (or fell silent: it crashed, say, and
        // started again) comes back to its seats with the same players,
        // within the time they are kept for it; the computer plays them
        // until its inputs come.
        const Clock::time_point now = Clock::now();
        std::uint8_t back = 0;
        for (std::size_t o = 0; o < machines.size() && back == 0 && !hello.players.empty(); ++o) {
            TMachine& old = machines[o];
            const bool silent = !old.here || now - old.heard >= std::chrono::milliseconds(config.wait_ms);
            if (static_cast<std::int32_t>(o) == peer || !silent || old.players.size() != hello.players.size() ||
                !std::equal(old.players.begin(), old.players.end(), hello.players.begin(),
                            [](const TPlayerData& a, const TPlayerData& b) { return a.name == b.name; }))
                continue;
            std::uint8_t its = 0;
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
                const auto i = static_cast<std::size_t>(s);
                if (seat_machine[i] == static_cast<std::int32_t>(o) &&
                    (!(computer >> s & 1U) || now - silent_since[i] <= std::chrono::milliseconds(config.return_ms)))
                    its |= static_cast<std::uint8_t>(1U << s);
            }
            if (std::popcount(its) != static_cast<int>(hello.players.size()))
                continue;
            back = its;
            if (old.here) {
                net->Disconnect(static_cast<std::int32_t>(o));
                Gone(static_cast<std::int32_t>(o));
            }
            if (back & ~computer) {
                for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                    if ((back & ~computer) >> s & 1U)
                        silent_since[static_cast<std::size_t>(s)] = now;
                computer |= back;
                SeatComputers();
                TellStatus();
            }
        }
        if (!hello.players.empty() && back == 0)
            welcome.refused = "a game is being played";
        else {
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                if (back >> s & 1U)
                    seat_machine[static_cast<std::size_t>(s)] = peer;
            welcome.seats = back;  // none: it watches
        }
    } else {
        for (const TPlayerData& p : hello.players)
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                if (!(taken >> s & 1U)) {
                    const auto i = static_cast<std::size_t>(s);
                    taken |= static_cast<std::uint8_t>(1U << s);
                    welcome.seats |= static_cast<std::uint8_t>(1U << s);
                    seat_players[i] = DistinctPlayer(p, s, seat_players, taken);
                    seat_machine[i] = peer;
                    break;
                }
        if (welcome.seats == 0 && !hello.players.empty())
            welcome.refused = "every seat is taken";
    }
    Send(peer, welcome, true);
    if (!welcome.refused.empty()) {
        net->Disconnect(peer);
        m.here = false;
        return;
    }
    m.seats = welcome.seats;
    m.players = hello.players;
    if (playing)
        SendStart(peer);
    lobby_changed = true;
}

void TNetHost::Gone(std::int32_t peer)
{
    TMachine& m = machines[static_cast<std::size_t>(peer)];
    m.here = false;
    m.in_game = false;
    lobby_changed = true;
    // In a game its seats wait for it (nethost_play.cpp); in the lobby they
    // are free at once.
    if (playing)
        return;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (seat_machine[static_cast<std::size_t>(s)] == peer) {
            seat_machine[static_cast<std::size_t>(s)] = -1;
            taken &= static_cast<std::uint8_t>(~(1U << s));
        }
}

void TNetHost::SendLobby()
{
    TLobbyPacket lobby;
    lobby.taken = taken;
    lobby.players = seat_players;
    std::vector<std::int32_t> number(machines.size(), -1);
    for (std::size_t p = 0; p < machines.size() && lobby.round_trip_ms.size() < NET_MAX_MACHINES; ++p)
        if (machines[p].here) {
            number[p] = static_cast<std::int32_t>(lobby.round_trip_ms.size());
            const double rtt = net->RoundTripMs(static_cast<std::int32_t>(p));
            lobby.round_trip_ms.push_back(static_cast<std::uint16_t>(std::min(rtt, 65535.0)));
        }
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        const std::int32_t owner = seat_machine[static_cast<std::size_t>(s)];
        const std::int32_t n = owner >= 0 ? number[static_cast<std::size_t>(owner)] : -1;
        if (n >= 0)
            lobby.machine_of_seat[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(n);
        else
            lobby.taken &= static_cast<std::uint8_t>(~(1U << s));
    }
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (number[p] >= 0) {
            lobby.you = static_cast<std::uint8_t>(number[p]);
            Send(static_cast<std::int32_t>(p), lobby, true);
        }
    lobby_changed = false;
    lobby_sent = Clock::now();
}

bool TNetHost::Stopped() const
{
    return config.stop && config.stop->load();
}

TNetReport TNetHost::Run()
{
    while ((config.games == 0 || report.games < config.games) && report.error.empty()) {
        if (Stopped()) {
            if (playing)
                EndGame(false, Clock::now());
            break;
        }
        while (const std::optional<TNetEvent> e = net->Poll(0))
            Receive(*e);
        const Clock::time_point now = Clock::now();
        if (playing) {
            Play(now);
            continue;
        }
        if (lobby_changed || now - lobby_sent >= std::chrono::seconds(1))
            SendLobby();
        if (taken == 0b1111 || (go && taken != 0))
            StartGame();
        else if (const std::optional<TNetEvent> e = net->Poll(5))
            Receive(*e);
    }
    // Goodbye once what was sent has arrived: a desync's word, or the last
    // ticks, must reach every machine before the host is gone, and each
    // hears that the host closed rather than vanished.
    net->Close(NET_GOODBYE_WAIT_MS, NET_GOODBYE_CLOSED);
    report.bytes_sent = net->BytesSent();
    return report;
}
