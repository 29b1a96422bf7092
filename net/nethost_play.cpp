// The host's game: its start, each whole tick, the seats of silent machines,
// the hashes, and its end.

#include "net/nethost.h"

#include "game/weapon.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "game/match.h"
#include "playing/actions.h"
#include "net/seats.h"
#include "formats/buildinfo.h"
#include "playing/recorder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// Machines far behind (one that has come back) get this many packets of
// ticks at a time.
constexpr std::int32_t kCatchUpPackets = 8;
// How often the input delay is measured again.
constexpr auto kDelayCheck = std::chrono::seconds(2);
// The end waits this long at most for machines to confirm the last tick.
constexpr auto kEndWait = std::chrono::seconds(10);
} // namespace

void TNetHost::StartGame()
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
    // The seats no machine took are the computer's, each with a shipped
    // player's name and colour that no other seat has (the side panel says
    // the computer plays them).
    computer = static_cast<std::uint8_t>(~taken & 0b1111);
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (computer >> s & 1U) {
            seat_players[static_cast<std::size_t>(s)] =
                ComputerSeatPlayer(s, seat_players, static_cast<std::uint8_t>(taken | ((1U << s) - 1)));
            header.seats[static_cast<std::size_t>(s)] = TSeatPlayer::NORMAL;
        }
    header.setup.players = seat_players;
    header.match_first_to = game.State().match.first_to;
    header.match_wins = game.State().match.wins;
    header.date = static_cast<std::int64_t>(std::time(nullptr));
    input_delay = InputDelay(LongestAnswerMs());
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (machines[p].here)
            SendStart(static_cast<std::int32_t>(p));
    net->Flush();
    game.Start(header.setup);
    if (recorder)
        recorder->Begin(header, game);
    winner = WINNER_STOPPED;
    gatherer = std::make_unique<TTickGatherer>(0b1111);
    frames.clear();
    hashes.clear();
    parts.clear();
    waiting = 0;
    back_at = {-1, -1, -1, -1};
    playing = true;
    go = false;
    ReleaseAllInput();
    DropCollectedInput();
    SeatComputers();
    last_tick = last_send = game_start = computer_due = delay_checked = Clock::now();
    ended = {};
    // A machine says nothing in the lobby (its player may be reading the
    // last game's message): its silence counts from the game's start.
    for (TMachine& m : machines)
        m.heard = last_tick;
}

double TNetHost::LongestAnswerMs() const
{
    double longest = 0.0;
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (machines[p].here && (machines[p].seats & ~computer))
            longest = std::max(longest, net->AnswerWithinMs(static_cast<std::int32_t>(p)));
    return longest;
}

void TNetHost::FollowRoundTrips(Clock::time_point now)
{
    if (now - delay_checked < kDelayCheck)
        return;
    delay_checked = now;
    const std::int32_t delay = FollowedDelay(input_delay, LongestAnswerMs());
    if (delay == input_delay)
        return;
    // Every machine takes it from the next tick the host makes: it hears
    // of it before it plays that tick.
    input_delay = delay;
    const TDelayPacket change{gatherer->NextTick(), delay, game_number};
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (machines[p].here && machines[p].in_game)
            Send(static_cast<std::int32_t>(p), change, true);
    std::fprintf(stderr, "The input delay is %d ticks from tick %d on.\n", delay, change.tick);
}

void TNetHost::SendStart(std::int32_t peer)
{
    TMachine& m = machines[static_cast<std::size_t>(peer)];
    m.in_game = true;
    m.confirmed = -1;
    m.inputs_until = m.told_until = 0;
    m.resend = TResend();
    Send(peer, TStartPacket{header, input_delay, config.tick_limit, game_number}, true);
    if (computer)
        Send(peer, TStatusPacket{waiting, computer}, true);
}

void TNetHost::SeatComputers()
{
    TSeats levels;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (computer >> s & 1U)
            levels[static_cast<std::size_t>(s)] = TBotLevel::NORMAL;
    bots.Seat(game.State(), levels, header.setup.seed);
}

void TNetHost::Input(TMachine& m, const TInputPacket& input)
{
    // A machine gives the inputs of its own seats only.
    if (input.seats & ~m.seats) {
        ++report.dropped;
        return;
    }
    m.confirmed = std::max(m.confirmed, std::min(input.confirmed, static_cast<std::int32_t>(frames.size()) - 1));
    if (input.ticks.empty())
        return;
    const std::int32_t next = gatherer->NextTick();
    const std::int32_t last = input.first + static_cast<std::int32_t>(input.ticks.size()) - 1;
    if (input.first <= m.inputs_until)
        m.inputs_until = std::max(m.inputs_until, last + 1);
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        if (!(input.seats >> s & 1U))
            continue;
        // A seat the computer has played for this machine comes back to it
        // once the machine has caught up with the game, from the next tick
        // to make (or the first of its inputs, if later): every machine
        // sees the change in the frames. The game then waits for its
        // inputs, as for everyone's: at most a round trip.
        std::int32_t from = input.first;
        if (computer >> s & 1U) {
            std::int32_t& back = back_at[static_cast<std::size_t>(s)];
            if (back < 0) {
                if (m.confirmed + input_delay + NET_MAX_TICKS < next)
                    continue;  // still catching up
                back = std::max(next, input.first);
            }
            from = std::max(from, back);
        }
        for (std::int32_t t = from; t <= last; ++t)
            gatherer->Add(t, s, input.ticks[static_cast<std::size_t>(t - input.first)][static_cast<std::size_t>(s)]);
    }
}

void TNetHost::Hash(std::int32_t peer, const THashPacket& hash)
{
    const std::int32_t k = hash.tick / NET_HASH_EVERY - 1;
    if (hash.tick % NET_HASH_EVERY != 0 || k < 0 || k >= static_cast<std::int32_t>(hashes.size()) ||
        hashes[static_cast<std::size_t>(k)] == hash.hash)
        return;
    ++report.desyncs;
    TDesync d;
    d.tick = hash.tick;
    d.mine = parts[static_cast<std::size_t>(k)];
    d.machine = "machine " + std::to_string(peer + 1);
    for (std::size_t i = 0; i < hashes.size(); ++i)
        d.hashes.emplace_back(static_cast<std::int32_t>(i + 1) * NET_HASH_EVERY, hashes[i]);
    const TDesyncPacket stop{hash.tick, std::vector<std::uint64_t>(d.mine.begin(), d.mine.end())};
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (machines[p].here && machines[p].in_game)
            Send(static_cast<std::int32_t>(p), stop, true);
    net->Flush();
    EndGame(false, Clock::now());
    d.replay = recorder ? recorder->File() : std::filesystem::path();
    const std::filesystem::path file = WriteDesyncReport(config.record_dir.empty() ? "." : config.record_dir, d);
    std::fprintf(stderr, "%s\n%s\n", DesyncMessage(d).c_str(),
                 file.empty() ? "The report could not be written." : ("The report: " + file.string()).c_str());
    if (config.games != 0)
        report.error = DesyncMessage(d);
}

void TNetHost::Watch(Clock::time_point now)
{
    std::uint8_t wait = 0;
    const std::uint8_t before = computer;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if ((computer >> s & 1U) || seat_machine[i] < 0)
            continue;
        const TMachine& m = machines[static_cast<std::size_t>(seat_machine[i])];
        const auto silence = now - m.heard;
        if (!m.here || silence >= std::chrono::milliseconds(config.computer_ms)) {
            computer |= static_cast<std::uint8_t>(1U << s);
            silent_since[i] = m.here ? m.heard : now;
            back_at[i] = -1;
        } else if (silence >= std::chrono::milliseconds(config.wait_ms)) {
            wait |= static_cast<std::uint8_t>(1U << s);
        }
    }
    if (computer != before)
        SeatComputers();
    if (wait != waiting || computer != before) {
        waiting = wait;
        TellStatus();
    }
}

void TNetHost::TellStatus()
{
    for (std::size_t p = 0; p < machines.size(); ++p)
        if (machines[p].here && machines[p].in_game)
            Send(static_cast<std::int32_t>(p), TStatusPacket{waiting, computer}, true);
}

void TNetHost::Step(Clock::time_point now)
{
    bool stepped = false;
    while (!Over()) {
        // Seats whose machines came back are theirs from this tick on.
        std::uint8_t back = 0;
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
            if ((computer >> s & 1U) && back_at[static_cast<std::size_t>(s)] >= 0 &&
                back_at[static_cast<std::size_t>(s)] <= gatherer->NextTick()) {
                back |= static_cast<std::uint8_t>(1U << s);
                back_at[static_cast<std::size_t>(s)] = -1;
            }
        if (back) {
            computer &= static_cast<std::uint8_t>(~back);
            SeatComputers();
            TellStatus();
        }
        // The computer plays its seats' part of the next tick, once, on a
        // clock of its own: with only computer players left, the game
        // would otherwise race. A tick late is made up at the next, a long
        // wait is not.
        if (const std::uint8_t its = computer & gatherer->Missing()) {
            if (now < computer_due)
                break;
            computer_due = std::max(computer_due + std::chrono::milliseconds(TICK_MS),
                                    now - std::chrono::milliseconds(NET_MADE_UP_MS));
            bots.Play(game.State());
            const TInputFrame f = TakeInputFrame();
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                if (its >> s & 1U)
                    gatherer->Add(gatherer->NextTick(), s, f.players[static_cast<std::size_t>(s)]);
        }
        const std::optional<TInputFrame> frame = gatherer->TakeWhole();
        if (!frame)
            break;
        frames.push_back(*frame);
        winner = std::max(winner, WinnerOf(game.Step(*frame)));
        if (recorder)
            recorder->Tick(*frame);
        if (static_cast<std::int32_t>(frames.size()) % NET_HASH_EVERY == 0) {
            hashes.push_back(game.Hash());
            parts.push_back(game.HashParts());
        }
        stepped = true;
    }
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

void TNetHost::SendTicks(Clock::time_point now)
{
    const auto made = static_cast<std::int32_t>(frames.size());
    const double now_ms = std::chrono::duration<double, std::milli>(now - game_start).count();
    ++send_round;
    for (std::size_t p = 0; p < machines.size(); ++p) {
        TMachine& m = machines[p];
        if (!m.here || !m.in_game)
            continue;
        // A silent machine hears of the game every tenth time only, and
        // one far behind (one that has come back) gets more at once.
        const bool silent = now - m.heard > std::chrono::milliseconds(config.wait_ms);
        if (silent && send_round % 10 != 0)
            continue;
        const bool behind = made - m.confirmed >= NET_MAX_TICKS * 2;
        const std::int32_t packets = !silent && behind ? kCatchUpPackets : 1;
        const std::int32_t yours = std::max(m.inputs_until, gatherer->NextTick());
        const auto peer = static_cast<std::int32_t>(p);
        std::int32_t from = silent || behind ? m.confirmed + 1
                                             : m.resend.From(m.confirmed + 1, made, now_ms, net->AnswerWithinMs(peer));
        from = std::min(from, made);
        for (std::int32_t k = 0; k < packets; ++k, from += NET_MAX_TICKS) {
            // Even with no new tick, the machine hears which inputs came.
            const auto count = std::min<std::int32_t>(NET_MAX_TICKS, made - from);
            if (count <= 0 && (k > 0 || yours == m.told_until))
                break;
            m.told_until = yours;
            TTicksPacket ticks{from, {frames.begin() + from, frames.begin() + from + count}, yours, game_number};
            Send(peer, ticks, false);
        }
    }
}

void TNetHost::Play(Clock::time_point now)
{
    Watch(now);
    FollowRoundTrips(now);
    const std::size_t before = frames.size();
    Step(now);
    if (Over()) {
        if (ended == Clock::time_point{})
            ended = now;
        // Every machine has the whole game once it confirms its last tick;
        // one gone is not waited for, nor any for long.
        bool all = true;
        for (const TMachine& m : machines)
            all &= !m.here || !m.in_game || m.confirmed + 1 >= static_cast<std::int32_t>(frames.size());
        if (all || now - ended > kEndWait)
            EndGame(true, now);
        return;
    }
    bool any = false;
    for (const TMachine& m : machines)
        any |= m.here && m.in_game;
    if (!any) {
        // Every machine has gone before the end: nobody is left to play for.
        EndGame(false, now);
        if (config.games != 0)
            report.error = "every machine has left the game";
        return;
    }
    // Nothing to play: wait a moment for the machines.
    if (frames.size() == before)
        if (const std::optional<TNetEvent> e = net->Poll(1))
            Receive(*e);
}

bool TNetHost::Over() const
{
    return game.State().over || (config.tick_limit > 0 && static_cast<std::int32_t>(frames.size()) >= config.tick_limit);
}

void TNetHost::EndGame(bool whole, Clock::time_point now)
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
    waiting = computer = 0;
    for (TMachine& m : machines)
        m.in_game = false;
    // The seats of machines that left are free for the next game.
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        const std::int32_t owner = seat_machine[static_cast<std::size_t>(s)];
        if (owner >= 0 && !machines[static_cast<std::size_t>(owner)].here) {
            seat_machine[static_cast<std::size_t>(s)] = -1;
            taken &= static_cast<std::uint8_t>(~(1U << s));
        }
    }
    lobby_changed = true;
}
