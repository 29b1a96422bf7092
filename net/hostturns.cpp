#include "net/hostturns.h"

#include "game/game.h"
#include "game/gamestate.h"
#include "game/match.h"
#include "game/weapon.h"
#include "playing/recorder.h"
#include "formats/buildinfo.h"
#include "net/nethost.h"
#include "net/protocol.h"
#include "net/silentseats.h"
#include "net/transport.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// Machines far behind (one that has come back) get this many packets of
// ticks at a time.
constexpr std::int32_t kCatchUpPackets = 8;
// A silent machine hears of the game one time in this many.
constexpr std::int32_t kSilentSendRounds = 10;
// How often the input delay is measured again.
constexpr auto kDelayCheck = std::chrono::seconds(2);
// The end waits this long at most for machines to confirm the last tick.
constexpr auto kEndWait = std::chrono::seconds(10);
} // namespace

THostTurns::THostTurns(TGame& g, TNetTransport& n, THostMachines& m, const TNetHostConfig& c, TNetReport& r)
    : game(g), net(n), machines(m), config(c), report(r)
{
    if (!config.record_dir.empty())
        recorder = std::make_unique<TReplayRecorder>(config.record_dir, config.prune);
}

THostTurns::~THostTurns() = default;

void THostTurns::Prepare(const TSeatPlayers& players, std::uint8_t computer)
{
    header = TReplayHeader{};
    header.game_version = GameVersion();
    header.build = BuildId();
    // Every game its own arena: a fresh seed, but for a first one given.
    header.setup.seed = games_started == 0 && config.seed ? *config.seed : config.fresh_seed();
    ++games_started;
    header.setup.start_clock = game.State().context.clock;
    TWeaponTable built_in;
    InitBuiltInWeapons(built_in);
    header.setup.weapons = built_in.Played();
    // The side panel says the computer plays its seats.
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (computer >> s & 1U)
            header.seats[static_cast<std::size_t>(s)] = TSeatPlayer::NORMAL;
    header.setup.players = players;
    header.match_first_to = game.State().match.first_to;
    header.match_wins = game.State().match.wins;
    header.date = static_cast<std::int64_t>(std::time(nullptr));
    input_delay = InputDelay(LongestAnswerMs(computer));
}

TStartPacket THostTurns::Start() const
{
    return TStartPacket{header, input_delay, config.tick_limit, game_number};
}

void THostTurns::Begin(std::uint8_t computer)
{
    game.Start(header.setup);
    if (recorder)
        recorder->Begin(header, game);
    winner = WINNER_STOPPED;
    gatherer = std::make_unique<TTickGatherer>(0b1111);
    frames.clear();
    hashes.clear();
    parts.clear();
    playing = true;
    computer_input.ReleaseAll();
    computer_input.DropCollected();
    SeatComputers(computer);
    last_tick = last_send = game_start = computer_due = delay_checked = Clock::now();
    ended = {};
}

double THostTurns::LongestAnswerMs(std::uint8_t computer) const
{
    double longest = 0.0;
    for (std::int32_t p = 0; p < machines.Count(); ++p)
        if (machines[p].Here() && (machines[p].seats & ~computer))
            longest = std::max(longest, net.AnswerWithinMs(p));
    return longest;
}

void THostTurns::FollowRoundTrips(Clock::time_point now, std::uint8_t computer)
{
    if (now - delay_checked < kDelayCheck)
        return;
    delay_checked = now;
    const std::int32_t delay = FollowedDelay(input_delay, LongestAnswerMs(computer));
    if (delay == input_delay)
        return;
    // Every machine takes it from the next tick the host makes: it hears
    // of it before it plays that tick.
    input_delay = delay;
    const TDelayPacket change{gatherer->NextTick(), delay, game_number};
    for (std::int32_t p = 0; p < machines.Count(); ++p)
        if (machines[p].Playing())
            net.Send(p, WritePacket(change), true);
    std::fprintf(stderr, "The input delay is %d ticks from tick %d on.\n", delay, change.tick);
}

void THostTurns::SeatComputers(std::uint8_t computer)
{
    TSeats levels;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (computer >> s & 1U)
            levels[static_cast<std::size_t>(s)] = TBotLevel::NORMAL;
    bots.Seat(game.State(), levels, header.setup.seed);
}

bool THostTurns::Input(THostMachine& m, const TInputPacket& input, TSilentSeats& silent)
{
    // A machine gives the inputs of its own seats only.
    if (input.seats & ~m.seats)
        return false;
    m.confirmed = std::max(m.confirmed, std::min(input.confirmed, Made() - 1));
    if (input.ticks.empty())
        return true;
    const std::int32_t next = gatherer->NextTick();
    const std::int32_t last = input.first + static_cast<std::int32_t>(input.ticks.size()) - 1;
    if (input.first <= m.inputs_until)
        m.inputs_until = std::max(m.inputs_until, last + 1);
    // A machine that has come back has caught up with the game once it
    // has every tick but the last few: the game then waits for its inputs,
    // as for everyone's, at most a round trip.
    const bool caught_up = m.confirmed + input_delay + NET_MAX_TICKS >= next;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        if (!(input.seats >> s & 1U))
            continue;
        const std::optional<std::int32_t> from = silent.InputFrom(s, input.first, caught_up, next);
        if (!from)
            continue;
        for (std::int32_t t = *from; t <= last; ++t)
            gatherer->Add(t, s, input.ticks[static_cast<std::size_t>(t - input.first)][static_cast<std::size_t>(s)]);
    }
    return true;
}

std::optional<TDesync> THostTurns::Check(std::int32_t peer, const THashPacket& hash) const
{
    const std::int32_t k = hash.tick / NET_HASH_EVERY - 1;
    if (hash.tick % NET_HASH_EVERY != 0 || k < 0 || k >= static_cast<std::int32_t>(hashes.size()) ||
        hashes[static_cast<std::size_t>(k)] == hash.hash)
        return std::nullopt;
    TDesync d;
    d.tick = hash.tick;
    d.mine = parts[static_cast<std::size_t>(k)];
    d.machine = "machine " + std::to_string(peer + 1);
    for (std::size_t i = 0; i < hashes.size(); ++i)
        d.hashes.emplace_back(static_cast<std::int32_t>(i + 1) * NET_HASH_EVERY, hashes[i]);
    return d;
}

bool THostTurns::GatherComputers(Clock::time_point now, std::uint8_t computer)
{
    // The computer plays its seats' part of the next tick, once, on a
    // clock of its own: with only computer players left, the game would
    // otherwise race. A tick late is made up at the next, a long wait is
    // not.
    if (const std::uint8_t its = computer & gatherer->Missing()) {
        if (now < computer_due)
            return false;
        computer_due = std::max(computer_due + std::chrono::milliseconds(TICK_MS),
                                now - std::chrono::milliseconds(NET_MADE_UP_MS));
        computer_input.Hold(bots.Play(game.State()), TInputSource::COMPUTER);
        const TInputFrame f = computer_input.TakeFrame();
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if (its >> s & 1U)
                gatherer->Add(gatherer->NextTick(), s, f.players[static_cast<std::size_t>(s)]);
    }
    return true;
}

bool THostTurns::StepWhole()
{
    const std::optional<TInputFrame> frame = gatherer->TakeWhole();
    if (!frame)
        return false;
    frames.push_back(*frame);
    winner = std::max(winner, WinnerOf(game.Step(*frame)));
    if (recorder)
        recorder->Tick(*frame);
    if (Made() % NET_HASH_EVERY == 0) {
        hashes.push_back(game.Hash());
        parts.push_back(game.HashParts());
    }
    return true;
}

void THostTurns::Stepped(bool stepped, Clock::time_point now)
{
    if (stepped) {
        if (now - last_tick > std::chrono::milliseconds(NET_STALL_MS))
            ++report.stalls_over_50ms;
        last_tick = now;
    }
    // Once a tick, each machine gets the ticks it has not confirmed of the
    // last few rounds, and again those it should have confirmed by now.
    if (now - last_send >= std::chrono::milliseconds(NET_SEND_EVERY_MS)) {
        SendTicks(now);
        last_send = now;
    }
}

void THostTurns::SendTicks(Clock::time_point now)
{
    const std::int32_t made = Made();
    const double now_ms = std::chrono::duration<double, std::milli>(now - game_start).count();
    ++send_round;
    for (std::int32_t peer = 0; peer < machines.Count(); ++peer) {
        THostMachine& m = machines[peer];
        if (!m.Playing())
            continue;
        // A silent machine hears of the game every tenth time only, and
        // one far behind (one that has come back) gets more at once.
        const bool silent = now - m.heard > std::chrono::milliseconds(config.wait_ms);
        if (silent && send_round % kSilentSendRounds != 0)
            continue;
        const bool behind = made - m.confirmed >= NET_MAX_TICKS * 2;
        const std::int32_t packets = !silent && behind ? kCatchUpPackets : 1;
        const std::int32_t yours = std::max(m.inputs_until, gatherer->NextTick());
        std::int32_t from = silent || behind ? m.confirmed + 1
                                             : m.resend.From(m.confirmed + 1, made, now_ms, net.AnswerWithinMs(peer));
        from = std::min(from, made);
        for (std::int32_t k = 0; k < packets; ++k, from += NET_MAX_TICKS) {
            // Even with no new tick, the machine hears which inputs came.
            const auto count = std::min<std::int32_t>(NET_MAX_TICKS, made - from);
            if (count <= 0 && (k > 0 || yours == m.told_until))
                break;
            m.told_until = yours;
            TTicksPacket ticks{from, {frames.begin() + from, frames.begin() + from + count}, yours, game_number};
            net.Send(peer, WritePacket(ticks), false);
        }
    }
}

bool THostTurns::Over() const
{
    return game.State().over || (config.tick_limit > 0 && Made() >= config.tick_limit);
}

bool THostTurns::EveryMachineHasTheEnd(Clock::time_point now)
{
    if (ended == Clock::time_point{})
        ended = now;
    // One gone is not waited for, nor any for long.
    bool all = true;
    for (const THostMachine& m : machines)
        all &= !m.Playing() || m.confirmed + 1 >= Made();
    return all || now - ended > kEndWait;
}

void THostTurns::End(bool whole, Clock::time_point now)
{
    if (whole) {
        report.hashes.push_back(game.Hash());
        ++report.games;
    }
    report.play_s += std::chrono::duration<double>(now - game_start).count();
    if (recorder)
        recorder->Finish(whole ? winner : WINNER_STOPPED);
    bots.Seat(game.State(), {}, 0);
    game.Drop();
    playing = false;
    ++game_number;
}

std::filesystem::path THostTurns::ReplayFile() const
{
    return recorder ? recorder->File() : std::filesystem::path();
}
