/*
 * Plays whole games between computer players, one after another through a single game and game
 * loop, and sums them up as one line of JSON. The seats parsed from the scenario's text go into
 * the run's configuration, and the same seats are needed again when the report is written, to
 * group the wins by level. The state hash is folded over the ticks of all games in turn, so it
 * depends on their order as well as their course.
 */
#include "app/sim/botgames.h"

#include "core/worldcontext.h"
#include "game/game.h"
#include "game/match.h"
#include "game/world.h"
#include "game/statehash.h"
#include "formats/options.h"
#include "playing/recorder.h"
#include "playing/gameloop.h"
#include "app/sim/jsonline.h"
#include "app/sim/report.h"
#include "app/sim/scenario.h"
#include "app/sim/simhost.h"

#include <chrono>
#include <memory>
#include <sstream>

std::optional<TSeats> ParseBotSeats(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    if (!(words >> word) || word != "bots")
        return std::nullopt;
    TSeats seats;
    for (auto& seat : seats) {
        if (!(words >> word))
            return std::nullopt;
        // Leaves the seat empty. A word that is no level is refused below, so in the result an
        // empty seat can only mean idle.
        if (word == "idle")
            continue;
        seat = ParseLevel(word);
        if (!seat)
            return std::nullopt;
    }
    // A fifth seat, or anything else after the fourth, makes the whole text invalid.
    if (words >> word)
        return std::nullopt;
    return seats;
}

std::string BotScenarioName(const TSeats& seats)
{
    std::string name = "bots";
    for (const auto& seat : seats) {
        std::string level = seat ? LevelName(*seat) : "Idle";
        // Lowers the first letter, 'I' - 'A' + 'a' giving 'i', so that the name reads as the
        // option was written. This holds only while level names begin with a capital.
        level[0] = static_cast<char>(level[0] - 'A' + 'a');
        name += " " + level;
    }
    return name;
}

TBotGamesReport RunBotGames(const TBotGamesConfig& config)
{
    const auto wall_start = std::chrono::steady_clock::now();
    TScratchFolder folder(config.data_dir);
    const std::unique_ptr<TWorkPool> pool = MakeSweepPool(config.threads);
    TGame game(config.seed);
    TGameState& state = game.State();
    state.context.sweeps.pool = pool.get();
    state.context.sweeps.splitting = config.splitting;
    TSimHost host;
    TComputerPlayers bots;
    bots.Seat(state, config.seats, config.seed);
    TInputCollector input;
    TGameLoop loop(game, host, input, &bots);
    LoadOptions(loop.Options());
    std::optional<TReplayRecorder> recorder;
    if (!config.record_dir.empty())
        loop.Record(&recorder.emplace(config.record_dir, false));

    TBotGamesReport r;
    r.scenario = BotScenarioName(config.seats);
    r.seed = config.seed;
    std::int64_t ticks = 0;
    for (std::int32_t n = 0; n < config.games && (config.max_ticks == 0 || ticks < config.max_ticks); ++n) {
        loop.Start(NthGameSeed(config.seed, n));
        const std::int32_t start = state.context.clock;
        const std::int64_t popups = host.popups;
        // A copy taken before the game; a seat has won when its count is higher afterwards.
        const auto wins = state.match.wins;
        while (!state.over) {
            loop.Tick();
            r.state_hash = FoldHash(r.state_hash, StateHash(state));
            ++ticks;
            const bool out_of_ticks = config.max_ticks != 0 && ticks >= config.max_ticks;
            // A game that ended by itself on this very tick is not unfinished, even at a limit.
            // With 10 ms ticks the default cap of 600000 ms is reached after 60000 ticks.
            if (!state.over && (state.context.clock - start >= config.cap_ms || out_of_ticks)) {
                loop.Stop();
                ++r.unfinished;
            }
        }
        r.game_s.push_back((state.context.clock - start) / 1000.0);
        bool someone_won = false;
        for (std::int32_t i = 0; i < 4; ++i)
            if (state.match.wins[i] > wins[i]) {
                ++r.wins_by_seat[i];
                someone_won = true;
            }
        if (host.popups > popups && !someone_won)
            ++r.nobody_won;
        ++r.games;
    }
    r.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    return r;
}

std::string BotGamesJson(const TBotGamesReport& r, const TSeats& seats)
{
    TJsonLine j;
    j.Text("scenario", r.scenario);
    j.Integer("seed", r.seed);
    j.Integer("games", r.games);
    j.Integer("unfinished", r.unfinished);
    j.Integer("nobody_won", r.nobody_won);
    std::string by_seat = "[";
    for (std::int32_t i = 0; i < 4; ++i)
        by_seat += (i ? ", " : "") + std::to_string(r.wins_by_seat[i]);
    j.Raw("wins_by_seat", by_seat + "]");
    std::string by_level = "{";
    const std::optional<TBotLevel> levels[] = {TBotLevel::EASY, TBotLevel::NORMAL, TBotLevel::HARD, std::nullopt};
    for (const auto& level : levels) {
        // Seats of equal level are added up: easy, easy, hard, idle with wins 3, 2, 4, 0 give easy
        // 5, hard 4 and idle 0, and normal is left out.
        std::int32_t seats_at = 0, wins = 0;
        for (std::int32_t i = 0; i < 4; ++i)
            if (seats[i] == level) {
                ++seats_at;
                wins += r.wins_by_seat[i];
            }
        if (seats_at == 0)
            continue;
        by_level += std::string(by_level.size() > 1 ? ", " : "") + "\"" + (level ? LevelName(*level) : "Idle") +
                    "\": " + std::to_string(wins);
    }
    j.Raw("wins_by_level", by_level + "}");
    j.Number("game_s_p50", Percentile(r.game_s, 50), 1);
    j.Number("game_s_p95", Percentile(r.game_s, 95), 1);
    j.Number("game_s_max", Percentile(r.game_s, 100), 1);
    j.Number("wall_s", r.wall_s, 1);
    j.Text("state_hash", HashText(r.state_hash));
    return j.Str();
}
