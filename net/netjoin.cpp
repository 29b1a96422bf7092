#include "net/netjoin.h"

#include "bots/computerplayers.h"
#include "game/game.h"
#include "game/statehash.h"
#include "game/world.h"
#include "input/actions.h"
#include "replays/buildinfo.h"
#include "replays/recorder.h"

#include <chrono>
#include <deque>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int32_t kHashEvery = 10;

class TJoin {
public:
    TJoin(TGame& g, const TNetJoinConfig& c) : game(g), config(c)
    {
        if (!config.record_dir.empty())
            recorder = std::make_unique<TReplayRecorder>(config.record_dir, false);
    }

    TNetReport Run()
    {
        try {
            net = TNetTransport::Connect(config.host, config.port);
            Hello();
            Play();
        } catch (const TNetError& e) {
            report.error = e.what();
        }
        if (net) {
            net->Flush();
            report.bytes_sent = net->BytesSent();
        }
        return report;
    }

private:
    std::optional<TPacket> Packet(const TNetEvent& e)
    {
        if (e.kind == TNetEvent::TKind::GONE)
            throw TNetError("the host " + config.host + ":" + std::to_string(config.port) + " is gone");
        if (e.kind != TNetEvent::TKind::RECEIVED)
            return std::nullopt;
        std::optional<TPacket> p = ReadPacket(e.bytes);
        if (!p)
            ++report.dropped;
        return p;
    }

    void Hello()
    {
        const Clock::time_point until = Clock::now() + std::chrono::seconds(5);
        bool connected = false;
        while (!connected) {
            if (Clock::now() > until)
                throw TNetError("no answer from " + config.host + ":" + std::to_string(config.port));
            if (const std::optional<TNetEvent> e = net->Poll(10))
                connected = e->kind == TNetEvent::TKind::CONNECTED;
        }
        THelloPacket hello{BuildId(), {}, config.password};
        for (std::size_t i = 0; i < config.seats.size(); ++i) {
            TPlayerData p = DefaultPlayerData(static_cast<std::int32_t>(i));
            p.name = ComputerSeatName(config.seats[i]);
            hello.players.push_back(p);
        }
        net->Send(0, WritePacket(hello), true);
        while (true) {
            if (Clock::now() > until)
                throw TNetError("the host " + config.host + " does not answer");
            const std::optional<TNetEvent> e = net->Poll(10);
            if (!e)
                continue;
            const std::optional<TPacket> p = Packet(*e);
            if (const auto* welcome = p ? std::get_if<TWelcomePacket>(&*p) : nullptr) {
                if (!welcome->refused.empty())
                    throw TNetError("the host refused this machine: " + welcome->refused);
                seats = welcome->seats;
                return;
            }
        }
    }

    void Begin(const TStartPacket& start)
    {
        game.Start(start.header.setup);
        if (recorder)
            recorder->Begin(start.header);
        winner = WINNER_STOPPED;
        TSeats levels;
        std::size_t next_level = 0;
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if (seats >> s & 1U)
                levels[static_cast<std::size_t>(s)] = config.seats[next_level++ % config.seats.size()];
        bots.Seat(levels, start.header.setup.seed);
        ReleaseAllInput();
        DropCollectedInput();
        line = TFrameLine(0);
        delay = start.input_delay;
        produced = 0;
        mine.clear();
        playing = true;
        started = last_step = Clock::now();
    }

    // This machine's seats' inputs for the next tick not yet given.
    void Produce()
    {
        bots.Play();
        const TInputFrame f = TakeInputFrame();
        mine.push_back(f.players);
        ++produced;
    }

    void SendInputs()
    {
        // At least the last tick given, so that the host hears which ticks
        // this machine has.
        const std::int32_t from = std::min(std::max(line.Received(), produced - NET_MAX_TICKS), produced - 1);
        if (from < first_kept || produced == 0)
            return;
        TInputPacket p{from, seats, {}, line.Received() - 1};
        for (std::int32_t t = from; t < produced; ++t)
            p.ticks.push_back(mine[static_cast<std::size_t>(t - first_kept)]);
        net->Send(0, WritePacket(p), false);
        // What the host has confirmed is never sent again.
        while (first_kept < line.Received() - NET_MAX_TICKS && !mine.empty()) {
            mine.pop_front();
            ++first_kept;
        }
    }

    // A game's start waits until the game before has ended here too.
    void Handle(const TNetEvent& e)
    {
        const std::optional<TPacket> p = Packet(e);
        if (!p)
            return;
        if (const auto* start = std::get_if<TStartPacket>(&*p))
            pending = *start;
        else if (const auto* ticks = std::get_if<TTicksPacket>(&*p); ticks && playing)
            line.Add(ticks->first, ticks->frames);
    }

    void Play()
    {
        Clock::time_point next_input = Clock::now(), last_send = Clock::now();
        while (report.games < config.games) {
            while (const std::optional<TNetEvent> e = net->Poll(0))
                Handle(*e);
            if (!playing) {
                if (pending) {
                    first_kept = 0;
                    Begin(*pending);
                    pending.reset();
                } else if (const std::optional<TNetEvent> e = net->Poll(1)) {
                    Handle(*e);
                }
                continue;
            }
            const Clock::time_point now = Clock::now();
            // One tick of input each 10 ms of real time, at most the input
            // delay ahead of the game.
            if (now >= next_input && produced < line.NextTick() + delay && !END_GAME) {
                Produce();
                SendInputs();
                last_send = now;
                // On the clock: a tick late now is made up at the next; a
                // long wait is not.
                next_input = std::max(next_input + std::chrono::milliseconds(10), now - std::chrono::milliseconds(50));
            }
            // Inputs the host may have lost go again every 10 ms, whatever
            // else happens: a machine waiting for a tick still sends.
            if (now - last_send >= std::chrono::milliseconds(10)) {
                SendInputs();
                last_send = now;
            }
            bool stepped = false;
            while (const std::optional<TInputFrame> f = line.Next()) {
                winner = std::max(winner, WinnerOf(game.Step(*f)));
                if (recorder)
                    recorder->Tick(*f);
                stepped = true;
                if (line.NextTick() % kHashEvery == 0)
                    net->Send(0, WritePacket(THashPacket{line.NextTick(), StateHash()}), true);
            }
            if (stepped) {
                if (now - last_step > std::chrono::milliseconds(50))
                    ++report.stalls_over_50ms;
                last_step = now;
                SendInputs();  // confirms the ticks it now has
            } else if (now - last_step > std::chrono::milliseconds(config.silence_ms)) {
                throw TNetError("the host has sent no tick for " + std::to_string(config.silence_ms / 1000) + " s");
            }
            if (END_GAME) {
                SendInputs();
                net->Flush();
                report.hashes.push_back(StateHash());
                if (recorder)
                    recorder->Finish(winner);
                report.play_s += std::chrono::duration<double>(now - started).count();
                ++report.games;
                game.Drop();
                playing = false;
            }
            if (!stepped)
                if (const std::optional<TNetEvent> e = net->Poll(1))
                    Handle(*e);
        }
    }

    TGame& game;
    TNetJoinConfig config;
    std::unique_ptr<TNetTransport> net;
    std::uint8_t seats = 0;
    TComputerPlayers bots;
    TFrameLine line;
    std::int32_t delay = 1;
    std::int32_t produced = 0;
    std::deque<std::array<TPlayerInput, 4>> mine;  // inputs from tick first_kept on
    std::int32_t first_kept = 0;
    bool playing = false;
    std::int32_t winner = WINNER_STOPPED;
    std::unique_ptr<TReplayRecorder> recorder;
    std::optional<TStartPacket> pending;
    Clock::time_point started, last_step;
    TNetReport report;
};

} // namespace

TNetReport JoinAndPlay(TGame& game, const TNetJoinConfig& config)
{
    return TJoin(game, config).Run();
}
