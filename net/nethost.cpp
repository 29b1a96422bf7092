#include "net/nethost.h"

#include "combat/weapon.h"
#include "engine/mytime.h"
#include "game/game.h"
#include "game/match.h"
#include "game/statehash.h"
#include "game/world.h"
#include "replays/buildinfo.h"
#include "replays/recorder.h"

#include <chrono>
#include <ctime>

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::int32_t kHashEvery = 10;
} // namespace

TNetHost::TNetHost(TGame& g, const TNetHostConfig& c) : game(g), config(c)
{
    net = TNetTransport::Listen(config.port, 8);
    if (!config.record_dir.empty())
        recorder = std::make_unique<TReplayRecorder>(config.record_dir, false);
}

TNetHost::~TNetHost() = default;

void TNetHost::Send(std::int32_t peer, const TPacket& packet, bool reliable)
{
    net->Send(peer, WritePacket(packet), reliable);
}

void TNetHost::Receive(const TNetEvent& e)
{
    if (e.peer >= static_cast<std::int32_t>(machines.size()))
        machines.resize(static_cast<std::size_t>(e.peer) + 1);
    TMachine& m = machines[static_cast<std::size_t>(e.peer)];
    if (e.kind == TNetEvent::TKind::CONNECTED) {
        m.here = true;
        return;
    }
    if (e.kind == TNetEvent::TKind::GONE) {
        m.here = false;
        taken &= static_cast<std::uint8_t>(~m.seats);
        // A machine may leave once the game has ended; before, its seats
        // would wait for it.
        if (playing && !END_GAME)
            report.error = "a machine left the game";
        return;
    }
    std::string why;
    const std::optional<TPacket> packet = ReadPacket(e.bytes, &why);
    if (!packet) {
        ++report.dropped;
        return;
    }
    if (const auto* hello = std::get_if<THelloPacket>(&*packet)) {
        TWelcomePacket welcome;
        if (hello->password != config.password)
            welcome.refused = "the password is wrong";
        else if (playing)
            welcome.refused = "a game is being played";
        else {
            for (const TPlayerData& p : hello->players)
                for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                    if (!(taken >> s & 1U)) {
                        taken |= static_cast<std::uint8_t>(1U << s);
                        welcome.seats |= static_cast<std::uint8_t>(1U << s);
                        seat_players[static_cast<std::size_t>(s)] = p;
                        break;
                    }
            if (welcome.seats == 0 && !hello->players.empty())
                welcome.refused = "every seat is taken";
        }
        m.seats = welcome.seats;
        Send(e.peer, welcome, true);
        return;
    }
    if (const auto* input = std::get_if<TInputPacket>(&*packet)) {
        if (!playing)
            return;  // late, for a game that has ended
        // A machine gives the inputs of its own seats only.
        if (input->seats & ~m.seats) {
            ++report.dropped;
            return;
        }
        m.confirmed = std::max(m.confirmed, input->confirmed);
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if (input->seats >> s & 1U)
                for (std::size_t i = 0; i < input->ticks.size(); ++i)
                    gatherer->Add(input->first + static_cast<std::int32_t>(i), s, input->ticks[i][static_cast<std::size_t>(s)]);
        return;
    }
    if (const auto* hash = std::get_if<THashPacket>(&*packet)) {
        const std::int32_t k = hash->tick / kHashEvery - 1;
        if (hash->tick % kHashEvery == 0 && k >= 0 && k < static_cast<std::int32_t>(hashes.size()) &&
            hashes[static_cast<std::size_t>(k)] != hash->hash)
            ++report.desyncs;
        return;
    }
    ++report.dropped;  // no machine sends the host anything else
}

void TNetHost::StartGame()
{
    TReplayHeader header;
    header.game_version = GameVersion();
    header.build = BuildId();
    InitBuiltInWeapons();
    header.setup.seed = config.seed + static_cast<std::uint64_t>(report.games) * 0x9e3779b97f4a7c15ULL;
    header.setup.start_clock = GAME_TIME;
    for (std::int32_t i = 0; i < WA_SIZE; ++i)
        header.setup.weapons.push_back(*WA[i]);
    header.setup.players = seat_players;
    header.match_first_to = MATCH.first_to;
    header.match_wins = MATCH.wins;
    header.date = static_cast<std::int64_t>(std::time(nullptr));
    double longest = 0.0;
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (machines[p].here)
            longest = std::max(longest, net->RoundTripMs(static_cast<std::int32_t>(p)));
    TStartPacket start{header, InputDelay(longest)};
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (machines[p].here && machines[p].seats) {
            machines[p].confirmed = -1;
            Send(static_cast<std::int32_t>(p), start, true);
        }
    net->Flush();
    game.Start(header.setup);
    if (recorder)
        recorder->Begin(header);
    winner = WINNER_STOPPED;
    gatherer = std::make_unique<TTickGatherer>(taken);
    frames.clear();
    hashes.clear();
    playing = true;
}

void TNetHost::SendTicks()
{
    for (std::size_t p = 0; p < machines.size(); ++p) {
        const TMachine& m = machines[p];
        if (!m.here || !m.seats)
            continue;
        const std::int32_t from = m.confirmed + 1;
        if (from >= static_cast<std::int32_t>(frames.size()))
            continue;
        const auto count = std::min<std::size_t>(NET_MAX_TICKS, frames.size() - static_cast<std::size_t>(from));
        TTicksPacket ticks{from, std::vector<TInputFrame>(frames.begin() + from,
                                                          frames.begin() + from + static_cast<std::ptrdiff_t>(count))};
        Send(static_cast<std::int32_t>(p), ticks, false);
    }
}

TNetReport TNetHost::Run()
{
    Clock::time_point last_tick = Clock::now(), last_send = Clock::now(), game_start = Clock::now();
    while (report.games < config.games && report.error.empty()) {
        while (const std::optional<TNetEvent> e = net->Poll(playing ? 0 : 1))
            Receive(*e);
        if (!playing) {
            if (taken == 0b1111) {
                StartGame();
                last_tick = game_start = Clock::now();
            }
            continue;
        }
        bool stepped = false;
        while (!END_GAME) {
            const std::optional<TInputFrame> frame = gatherer->TakeWhole();
            if (!frame)
                break;
            frames.push_back(*frame);
            winner = std::max(winner, WinnerOf(game.Step(*frame)));
            if (recorder)
                recorder->Tick(*frame);
            if (static_cast<std::int32_t>(frames.size()) % kHashEvery == 0)
                hashes.push_back(StateHash());
            stepped = true;
        }
        const Clock::time_point now = Clock::now();
        if (stepped) {
            if (now - last_tick > std::chrono::milliseconds(50))
                ++report.stalls_over_50ms;
            last_tick = now;
        } else if (now - last_tick > std::chrono::milliseconds(config.silence_ms)) {
            report.error = "no machine has played for " + std::to_string(config.silence_ms / 1000) + " s";
        }
        if (stepped || now - last_send >= std::chrono::milliseconds(10)) {
            SendTicks();
            last_send = now;
        }
        if (END_GAME) {
            // Every machine has the whole game once it confirms its last tick.
            bool all = true;
            for (const TMachine& m : machines)
                all &= !m.here || !m.seats || m.confirmed + 1 >= static_cast<std::int32_t>(frames.size());
            if (all) {
                report.hashes.push_back(StateHash());
                if (recorder)
                    recorder->Finish(winner);
                report.play_s += std::chrono::duration<double>(now - game_start).count();
                ++report.games;
                game.Drop();
                playing = false;
            }
        }
        // Nothing to play: wait a moment for the machines.
        if (!stepped)
            if (const std::optional<TNetEvent> e = net->Poll(1))
                Receive(*e);
    }
    net->Flush();
    report.bytes_sent = net->BytesSent();
    return report;
}
