// zozoviriroduva-sim: plays whole games without a window at full speed and
// prints what they cost, as one line of JSON last.
//
//   zozoviriroduva-sim [--seed N] [--ticks N] [--scenario NAME [N]]
//                      [--games N] [--data DIR] [--no-draw] [--sound]
//                      [--threads N] [--split always|adaptive] [--record DIR]
//   zozoviriroduva-sim --replay FILE
//   zozoviriroduva-sim --join HOST:PORT|CODE [--via HOST:PORT] --seats L1,L2|none [--games N] [--start]
//
// The soak scenario prints its own figures and exits with 1 when it failed.

#include "formats/wholenumber.h"
#include "core/threads.h"
#include "app/desktop/offscreengui.h"
#include "app/sim/allocationcounter.h"
#include "app/sim/astraystepper.h"
#include "app/sim/botgames.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "net/netaddress.h"
#include "net/netjoin.h"
#include "net/protocol.h"
#include "app/sim/replayrun.h"
#include "app/sim/simulation.h"
#include "app/sim/soak.h"


#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

// Goes to stdout for --help and to stderr after a bad command line. The defaults and ranges in it
// are plain text, so a change to the option loop in main or to a default has to be made here too.
const char* const kUsage =
    "usage: zozoviriroduva-sim [--seed N] [--ticks N] [--scenario NAME] [--games N] [--data DIR] [--no-draw] [--sound]\n"
    "                          [--threads N] [--split always|adaptive] [--record DIR]\n"
    "       zozoviriroduva-sim --replay FILE [--synctest K]\n"
    "       zozoviriroduva-sim --join HOST:PORT|CODE [--via HOST:PORT] --seats L1,L2|none [--games N]\n"
    "                          [--start] [--password W] [--lockstep] [--input-delay N]\n"
    "  --seed N         seeds the game and the scripted players (default 1)\n"
    "  --ticks N        game ticks of 10 ms to run (default 3000); with bots, the\n"
    "                   most ticks of all games together (default: no limit)\n"
    "  --scenario NAME  skirmish (default), barrage, crowd N (default N 2000),\n"
    "                   blast P (one gun shot of event power P, default 1000), soak:\n"
    "                   back-to-back games with the rare things checked, for --ticks\n"
    "                   of game time, exit status 1 when it fails, or\n"
    "                   bots L1 L2 L3 L4: --games whole games of computer players\n"
    "                   (each L easy, normal, hard or idle)\n"
    "  --games N        games of the bots scenario (default 100)\n"
    "  --data DIR       the folder with the game's files (default: the shipped ones)\n"
    "  --no-draw        frames onto canvases that keep nothing instead of images\n"
    "  --sound          the game's sounds posted to a mixer, as with sound on\n"
    "  --threads N      threads that share the sweeps, 1 for none but the main one\n"
    "                   (default: the game's, the processor's threads up to 4)\n"
    "  --split always   splits every sweep of 1024 slots or more between the threads;\n"
    "                   adaptive (default), as the game does, only the sizes that\n"
    "                   this machine has timed faster split (a scenario, bots)\n"
    "  --record DIR     records every game played as a replay file in DIR\n"
    "                   (skirmish, barrage, blast and bots)\n"
    "  --join HOST:PORT joins a network game as a machine whose seats the computer\n"
    "                   plays at the levels of --seats (easy, normal, hard), or that\n"
    "                   watches (--seats none), for --games games; one JSON line at\n"
    "                   the end, exit status 0 when they ended normally\n"
    "  --join CODE --via HOST:PORT joins by the invite code a host was given by the\n"
    "                   rendezvous at HOST:PORT: the path found (punched through\n"
    "                   the routers, or relayed) and the time to join are in its line\n"
    "  --start          with --join, asks the host to begin each game once this\n"
    "                   machine has been in the lobby for a second, as the window's\n"
    "                   Start does\n"
    "  --lockstep       with --join, plays only the host's whole ticks, each once it\n"
    "                   has come (by default this machine's seats play at once and\n"
    "                   the others are guessed, a wrong guess rolled back)\n"
    "  --input-delay N  with --join, this machine's input is played N ticks (0 to 3)\n"
    "                   after it is made (default: chosen from the round trip)\n"
    "  --astray-at T    (for tests) with --join, this machine's game goes astray\n"
    "                   after tick T, as a desync would\n"
    "  --replay FILE    plays a replay at full speed and checks its state hashes: exit\n"
    "                   status 0 when all match, 1 when one differs or the file is\n"
    "                   cut short, 2 when it cannot be played\n"
    "  --synctest K     at every tick, rolls back K ticks (1 to 64) and plays them\n"
    "                   again, as a machine does when it guessed another's input\n"
    "                   wrong: exit status 1 at the first tick that differs, named\n"
    "                   with the part of the state (a scenario, the soak or --replay)\n"
    "The environment variable ZOZO_VECTOR_UNIT (baseline, avx2 or avx512) picks the\n"
    "version of the sweeps, among those the processor has.\n";

// A sync test deeper than a rollback could ever be tells nothing more.
constexpr std::int32_t kMostSyncDepth = 64;

// Returns the exit status of a bad command line, so that main can report and leave in one
// statement. The usage follows the message on stderr, and stdout stays free for the line of JSON.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "zozoviriroduva-sim: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// The soak over the same seed, game time, data and drawing.
int Soak(const TSimConfig& sim)
{
    TSoakConfig config;
    config.seed = sim.seed;
    config.ticks = sim.ticks;
    config.data_dir = sim.data_dir;
    config.draw_images = sim.draw_images;
    config.threads = sim.threads;
    config.synctest = sim.synctest;
    const TSoakReport report = RunSoak(config);
    // Failures go to stderr, one a line, while the JSON line is printed whether the soak passed or
    // not. The exit status rests on the same list of failures.
    for (const std::string& failure : SoakFailures(report))
        std::fprintf(stderr, "soak failed: %s\n", failure.c_str());
    std::printf("%s\n", SoakJson(report).c_str());
    return SoakFailures(report).empty() ? 0 : 1;
}

} // namespace

// Reads all options first and then starts one run, tried in a fixed order: a replay, a network
// game, the bots, and last the soak or a scenario. Apart from a replay, which brings its own exit
// status, 2 stands for a bad command line, 1 for a run that failed and 0 for one that went well.
int main(int argc, char** argv)
{
    TSimConfig config;
    config.draw_images = true;
    config.allocations = AllocationCount;
    bool soak = false;
    std::optional<TSeats> bots;
    // The default for the bots scenario; a network game uses 1 instead unless --games was given,
    // which is why games_given is kept beside the number.
    std::int32_t games = 100;
    std::optional<TNetJoinConfig> join;
    std::optional<THostAndPort> via;  // with --join CODE: the rendezvous
    std::optional<std::int32_t> astray_at;  // with --join: the tick after which its game goes astray
    bool games_given = false;
    std::optional<std::string> replay_file;
    // The bots need to know whether --ticks was given: config.ticks has a default of its own,
    // meant for a single scenario, which must not cut their games short.
    bool ticks_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Null at the last argument. The options that need a value test for it in their condition,
        // so one without a value falls through to the last branch and is reported as incomplete. A
        // branch that uses the value must also step i past it, or the value would be read as the
        // next option.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--no-draw") {
            config.draw_images = false;
        } else if (arg == "--sound") {
            config.sound = true;
        } else if (arg == "--seed" && value) {
            const auto seed = WholeNumber<std::uint64_t>(value);
            if (!seed)
                return Fail("bad seed: " + std::string(value));
            config.seed = *seed;
            ++i;
        } else if (arg == "--ticks" && value) {
            const auto ticks = WholeNumber<std::int32_t>(value);
            if (!ticks || *ticks < 0)
                return Fail("bad tick count: " + std::string(value));
            config.ticks = *ticks;
            ticks_given = true;
            ++i;
        } else if (arg == "--games" && value) {
            const auto n = WholeNumber<std::int32_t>(value);
            if (!n || *n < 1)
                return Fail("bad game count: " + std::string(value));
            games = *n;
            games_given = true;
            ++i;
        } else if (arg == "--threads" && value) {
            const auto n = WholeNumber<std::int32_t>(value);
            // The upper bound is the most shares a work pool can have, the main thread's own among
            // them.
            if (!n || *n < 1 || *n > TWorkPool::MAX_SHARES)
                return Fail("bad thread count: " + std::string(value));
            config.threads = *n;
            ++i;
        } else if (arg == "--split" && value) {
            const std::string how = value;
            if (how != "always" && how != "adaptive")
                return Fail("bad splitting (always or adaptive): " + how);
            config.splitting = how == "always" ? TSplitting::ALWAYS : TSplitting::ADAPTIVE;
            ++i;
        } else if (arg == "--join" && value) {
            // The options of a network game create the configuration when they come first, so
            // their order is free. Whether an address and seats were given in the end is checked
            // after the loop.
            if (!join)
                join.emplace();
            // An address is tried first, and whatever does not parse as one is taken for an invite
            // code. The message for a bad value therefore names both forms, with the reason the
            // code was refused.
            if (const std::optional<THostAndPort> where = ParseHostAndPort(value)) {
                join->host = where->host;
                join->port = where->port;
            } else {
                try {
                    join->invite = TInviteCode::Parse(value);
                } catch (const TInviteCodeError& e) {
                    return Fail("bad address (HOST:PORT) or invite code: " + std::string(value) + " (" + e.what() +
                                ")");
                }
            }
            ++i;
        } else if (arg == "--via" && value) {
            const std::optional<THostAndPort> where = ParseHostAndPort(value);
            if (!where)
                return Fail("bad rendezvous (HOST:PORT): " + std::string(value));
            if (!join)
                join.emplace();
            // Kept apart from the join configuration, so that the checks after the loop can tell
            // whether --via was given at all.
            via = *where;
            ++i;
        } else if (arg == "--seats" && value) {
            if (!join)
                join.emplace();
            std::string levels = value;
            join->watch = levels == "none";
            // Cuts the text at its commas. For "easy,hard", of 9 characters, the first comma is at
            // 4 and the next start is 5; no further comma is found, so the end, 9, serves as one,
            // and start becomes 10 and ends the loop. The test is <= so that "easy," still yields
            // an empty last level, which is refused, as is an empty text. With "none" the loop
            // does not run and the list gets no seats.
            for (std::size_t start = 0; start <= levels.size() && !join->watch;) {
                const std::size_t comma = std::min(levels.find(',', start), levels.size());
                const std::string level = levels.substr(start, comma - start);
                if (level == "easy")
                    join->seats.push_back(TBotLevel::EASY);
                else if (level == "normal")
                    join->seats.push_back(TBotLevel::NORMAL);
                else if (level == "hard")
                    join->seats.push_back(TBotLevel::HARD);
                else
                    return Fail("bad seats: " + levels);
                start = comma + 1;
            }
            if (join->seats.size() > 4)
                return Fail("at most four seats: " + levels);
            ++i;
        } else if (arg == "--start") {
            if (!join)
                join.emplace();
            join->start = true;
        } else if (arg == "--password" && value) {
            if (!join)
                join.emplace();
            join->password = value;
            ++i;
        } else if (arg == "--lockstep") {
            if (!join)
                join.emplace();
            join->lockstep = true;
        } else if (arg == "--input-delay" && value) {
            const auto delay = WholeNumber<std::int32_t>(value);
            // Zero is a valid delay, so the value is kept as given here, and leaving the option
            // out is what asks for a chosen one.
            if (!delay || *delay < 0 || *delay > NET_MOST_OWN_DELAY)
                return Fail("bad input delay: " + std::string(value) + " (0 to " +
                            std::to_string(NET_MOST_OWN_DELAY) + " ticks)");
            if (!join)
                join.emplace();
            join->input_delay = *delay;
            ++i;
        } else if (arg == "--astray-at" && value) {
            const auto tick = WholeNumber<std::int32_t>(value);
            // Ticks are counted from 1 here; 0 is refused.
            if (!tick || *tick < 1)
                return Fail("bad tick: " + std::string(value));
            if (!join)
                join.emplace();
            astray_at = *tick;
            ++i;
        } else if (arg == "--replay" && value) {
            replay_file = value;
            ++i;
        } else if (arg == "--synctest" && value) {
            const auto depth = WholeNumber<std::int32_t>(value);
            // The lower bound keeps 0 out.
            if (!depth || *depth < 1 || *depth > kMostSyncDepth)
                return Fail("bad sync test depth (1 to " + std::to_string(kMostSyncDepth) + "): " + std::string(value));
            config.synctest = *depth;
            ++i;
        } else if (arg == "--record" && value) {
            // The games are played in a scratch folder.
            std::error_code ec;
            // Made absolute while the current directory is still the one the user typed the path
            // in; a relative path would later be looked up from the scratch folder.
            config.record_dir = std::filesystem::absolute(value, ec);
            if (ec)
                return Fail("bad folder: " + std::string(value));
            ++i;
        } else if (arg == "--data" && value) {
            config.data_dir = value;
            ++i;
        } else if (arg == "--scenario" && value) {
            std::string name = value;
            ++i;
            if (name == "soak") {
                // The soak and the bots are kept beside config.scenario, which stays at its
                // default for both. After the loop the bots are tried first, so they run if both
                // were named.
                soak = true;
                continue;
            }
            // "bots easy normal hard idle" may come as one argument or as five.
            if (name == "bots")
                for (int k = 0; k < 4 && i + 1 < argc && argv[i + 1][0] != '-'; ++k)
                    name += std::string(" ") + argv[++i];
            // Reached with the words joined, whichever way they came. The joining stops at four
            // words or at one that begins with a dash, so "bots easy hard --seed 2" gives only two
            // seats, which ParseBotSeats refuses, and --seed is not swallowed.
            if (name.starts_with("bots")) {
                bots = ParseBotSeats(name);
                if (!bots)
                    return Fail("bad seats: " + name);
                continue;
            }
            // "crowd 2000" may come as one argument or as two.
            if ((name == "crowd" || name == "blast") && i + 1 < argc && WholeNumber<std::int32_t>(argv[i + 1]))
                name += std::string(" ") + argv[++i];
            // A number was joined on only if the next argument is a whole one, so "crowd --seed 2"
            // arrives here as plain "crowd" and --seed is read in the next round.
            const auto scenario = ParseScenario(name);
            if (!scenario)
                return Fail("unknown scenario: " + name);
            config.scenario = *scenario;
        } else {
            return Fail("unknown or incomplete option: " + arg);
        }
    }

    // A replay comes before all other kinds of run; of the other options only the threads and the
    // depth of the sync test reach it.
    if (replay_file)
        return RunReplayFile(*replay_file, config.threads, stdout, stderr, config.synctest);
    // Also catches --via beside a HOST:PORT, where no invite code was set.
    if (via && (!join || !join->invite))
        return Fail("--via is the rendezvous of --join CODE: give both");
    if (join) {
        // A port of 0 means that no address was read. Watching counts as an answer to --seats,
        // though it leaves the list of seats empty.
        if ((join->port == 0 && !join->invite) || (join->seats.empty() && !join->watch))
            return Fail("--join needs HOST:PORT or an invite code, and --seats");
        if (join->invite && !via)
            return Fail("--join CODE needs --via HOST:PORT, the rendezvous that gave the code");
        if (via)
            join->via = *via;
        join->games = games_given ? games : 1;
        join->record_dir = config.record_dir;
        // Declared before the game, which keeps a bare pointer to it, so that the pool is
        // destroyed after the game.
        const std::unique_ptr<TWorkPool> pool = MakeSweepPool(config.threads);
        TGame game(config.seed);
        game.State().context.sweeps.pool = pool.get();
        // Stays null unless --astray-at was given. The stepper is built on the same game that is
        // then joined, and its ownership passes to JoinAndPlay.
        std::unique_ptr<TTickStepper> stepper;
        if (astray_at)
            stepper = std::make_unique<TAstrayStepper>(game, *astray_at);
        const TNetReport report = JoinAndPlay(game, *join, std::move(stepper));
        // The JSON line is printed for a failed game as well; an error text comes in addition, on
        // stderr, and the exit status follows the report's own verdict.
        std::printf("%s\n", report.Json().c_str());
        if (!report.error.empty())
            std::fprintf(stderr, "zozoviriroduva-sim: %s\n", report.error.c_str());
        return report.Ok() ? 0 : 1;
    }
    // The crowd and the soak change the world beside the players' frames:
    // their games would not play again from a replay.
    if (!config.record_dir.empty() && (soak || config.scenario.kind == TScenarioKind::Crowd))
        return Fail("the crowd and soak scenarios change the world outside the players' input: their games cannot be "
                    "recorded");
    if (bots) {
        TBotGamesConfig bot_config;
        bot_config.record_dir = config.record_dir;
        bot_config.seats = *bots;
        bot_config.games = games;
        bot_config.seed = config.seed;
        bot_config.data_dir = config.data_dir;
        // 0 is no limit for the bots, so --ticks 0 has the same effect as leaving the option out.
        bot_config.max_ticks = ticks_given ? config.ticks : 0;
        bot_config.threads = config.threads;
        bot_config.splitting = config.splitting;
        // RunBotGames throws when the game's files cannot be read; that ends with status 1 and no
        // JSON line, as the arguments are evaluated before printf runs.
        try {
            std::printf("%s\n", BotGamesJson(RunBotGames(bot_config), *bots).c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zozoviriroduva-sim: %s\n", e.what());
            return 1;
        }
        return 0;
    }

    // Images can be drawn only while an offscreen GUI exists. It is declared outside the try block
    // so that it outlives everything the run creates, and it is left out with --no-draw. The runs
    // above return before this point and so do without it.
    std::optional<TOffscreenGui> gui;
    if (config.draw_images)
        gui.emplace(argc, argv);
    try {
        if (soak)
            return Soak(config);
        const TSimReport report = RunSimulation(config);
        std::printf("%s\n", ReportJson(report).c_str());
        // The report is printed before this test, so a run that failed its sync test still leaves
        // its figures on stdout, with the tick and the part that differed on stderr.
        if (report.sync_failure) {
            std::fprintf(stderr, "zozoviriroduva-sim: %s\n", SyncFailureText(report.synctest, report.sync_failure).c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zozoviriroduva-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
