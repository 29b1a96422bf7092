#include "app/sim/soak.h"

#include "game/bulletinfo.h"
#include "game/weapon.h"
#include "core/worldcontext.h"
#include "core/random.h"
#include "core/threads.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "game/gametick.h"
#include "app/desktop/endmessage.h"
#include "game/world.h"
#include "game/statehash.h"
#include "playing/keyboard.h"
#include "formats/options.h"
#include "playing/gameloop.h"
#include "app/sim/crowd.h"
#include "app/sim/frames.h"
#include "app/sim/heapgauge.h"
#include "app/sim/scenario.h"
#include "app/sim/script.h"
#include "app/sim/report.h"
#include "playing/synctest.h"
#include "app/sim/soakhost.h"
#include "app/sim/soakmoves.h"
#include "app/sim/worldprobe.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::int32_t kCapacity = TBulletInfoStack::CAPACITY;
constexpr std::size_t kViolationsKept = 10;
// The swarms fire the gravity gun: its events carry no blast, which over a
// thousand ending bullets would cost a thousand all-pairs sweeps.
constexpr std::int32_t kSwarmWeapon = 2;
// Bullets a swarm adds per player and tick, and how far past the stack's
// bound it goes.
constexpr std::int32_t kSwarmShots = 64;
constexpr std::int32_t kSwarmOverflow = 64;
constexpr std::int32_t kSwarmTicks = 50;

// What each game is steered into, by turns; the rare things come first so
// that a short soak meets them all.
enum class TPlan { Stop, Restart, Showdown, AllDead, Swarm, Crowd, Natural };
constexpr std::array<TPlan, 10> kCycle = {TPlan::Stop,  TPlan::Restart, TPlan::Showdown, TPlan::AllDead,
                                          TPlan::Swarm, TPlan::Crowd,   TPlan::Natural,  TPlan::Stop,
                                          TPlan::Restart, TPlan::Natural};
// Ticks a crowded world goes on after its stretch before it is stopped:
// its debris lasts the whole game, and every blast sweeps all of it.
constexpr std::int32_t kCrowdSettle = 20;

std::function<bool()> BulletsFly(const TGameState& game, std::int32_t bullets)
{
    return [&game, bullets] { return BulletsInFlight(game) >= bullets; };
}

// No blast alive: a blast would set the players of a huddle moving before
// the collisions, which would then part them.
bool Calm(const TGameState& game)
{
    return LiveBlasts(game) == 0;
}

class TSoak {
public:
    TSoak(const TSoakConfig& config, const TSoakObserver& observer);
    TSoakReport Run();

private:
    void Play(TPlan plan);
    void Swarm();
    void Crowd();
    void Showdown();
    void AllFall();
    void Fall();

    // Returns whether the world still runs.
    bool PlayFor(std::int32_t ticks);
    // Plays until the world is as asked; whether it is.
    bool WaitUntil(const std::function<bool()>& ready);
    void Idle(std::int32_t ticks);
    void Tick(bool scripted);
    void EndOfGame(const TEndOfGame& end);
    void Start();
    void Stop();
    // Checks and measures what a teardown left; with_bullets is the rare
    // thing it was if bullets flew.
    void AfterTeardown(std::optional<TRareThing> with_bullets, std::int32_t bullets, std::int32_t waiting,
                       const std::string& message = {}, const std::string& survivor = {});
    void Record(const TRareRecord& record);
    void Check(bool holds, const std::string& what);
    bool TimeUp() const { return std::int64_t{Game().context.clock} - start_time >= std::int64_t{config.ticks} * TICK_MS; }
    std::int32_t PlayTicks() { return random.Between(config.play_min, config.play_max); }
    void NoteParticles() { report.peak_particles = std::max(report.peak_particles, ParticleCount(Game())); }
    TGameState& Game() { return game.State(); }
    const TGameState& Game() const { return game.State(); }

    const TSoakConfig& config;
    const TSoakObserver& observer;
    TScratchFolder folder;
    // Outlives the game, which sweeps on it.
    std::unique_ptr<TWorkPool> pool;
    TGame game;
    TSoakHost host{game.State()};
    TInputCollector input;
    TGameLoop loop{game, host, input};
    std::optional<TSyncTest> sync;
    TKeyboardScript script;
    TScriptRandom random;
    TScriptRandom crowd_random;
    TFrames frames;
    TSoakReport report;
    std::int32_t start_time = 0;
    bool first_tick = false;   // the next tick is a new world's first
    bool four_fell = false;    // all four players died in the last tick
};

TSoak::TSoak(const TSoakConfig& c, const TSoakObserver& o)
    // The players play skirmishes; the soak's own choices and the crowd draw
    // from sources of their own.
    : config(c), observer(o), folder(c.data_dir), pool(MakeSweepPool(c.threads)), game(c.seed),
      script(game.State(), input, TScenario{}, c.seed), random(c.seed ^ 0x50A4ULL), crowd_random(~c.seed),
      frames(c.draw_images)
{
    game.State().context.sweeps.pool = pool.get();
    LoadOptions(loop.Options());
    if (c.synctest > 0)
        loop.PlayOn(sync.emplace(game, c.synctest));
    report.synctest = c.synctest;
    host.frames = &frames;
    report.seed = c.seed;
}

TSoakReport TSoak::Run()
{
    const auto wall_start = std::chrono::steady_clock::now();
    start_time = Game().context.clock;
    for (std::size_t n = 0; !TimeUp(); ++n) {
        if (Game().over)
            Start();
        Play(kCycle[n % kCycle.size()]);
        if (Game().over)
            Idle(random.Between(1, 30));
    }
    if (!Game().over)
        Stop();
    report.game_ms = static_cast<std::int64_t>(Game().context.clock) - start_time;
    report.peak_rss_kb = PeakRssKb();
    if (sync) {
        report.ticks_replayed = sync->Replayed();
        report.sync_failure = SyncFailureText(sync->Depth(), sync->Failure());
    }
    report.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    return report;
}

void TSoak::Play(TPlan plan)
{
    switch (plan) {
    case TPlan::Stop:
        if (PlayFor(PlayTicks()) && WaitUntil(BulletsFly(Game(), 1)))
            Stop();
        break;
    case TPlan::Restart:
        // The new world goes on with the next plan.
        if (PlayFor(PlayTicks()) && WaitUntil(BulletsFly(Game(), 1)))
            Start();
        return;
    case TPlan::Showdown:
        // Enough bullets that some still fly two ticks later.
        if (PlayFor(PlayTicks()) && WaitUntil([this] { return BulletsInFlight(Game()) >= 3 && Calm(Game()); }) &&
            LivingPlayers(Game()) >= 2)
            Showdown();
        break;
    case TPlan::AllDead:
        if (PlayFor(PlayTicks()) && WaitUntil([this] { return Calm(Game()); }) && LivingPlayers(Game()) == 4)
            AllFall();
        break;
    case TPlan::Swarm:
        if (PlayFor(PlayTicks()))
            Swarm();
        break;
    case TPlan::Crowd:
        if (PlayFor(PlayTicks())) {
            Crowd();
            if (PlayFor(kCrowdSettle))
                Stop();
        }
        break;
    case TPlan::Natural:
        break;
    }
    // Whatever is left of the game plays out, up to the cap.
    if (PlayFor(config.game_cap))
        Stop();
}

void TSoak::Swarm()
{
    const std::int32_t weapon = kSwarmWeapon < Game().weapons.in_play ? kSwarmWeapon : 0;
    // No scripted keys meanwhile: the script would change the weapons back.
    for (std::int32_t t = 0; t < kSwarmTicks && !Game().over && !TimeUp() &&
                             Game().bullet_events.Size() + BulletsInFlight(Game()) <= kCapacity + kSwarmOverflow;
         ++t) {
        FireSwarm(Game(), weapon, kSwarmShots);
        NoteParticles();
        Tick(false);
    }
    if (!Game().over)
        Stop();
}

void TSoak::Crowd()
{
    for (std::int32_t t = 0; t < config.crowd_ticks && !Game().over && !TimeUp(); ++t) {
        TopUpCrowd(Game(), config.crowd, crowd_random);
        if (LiveBlasts(Game()) == 0)
            EndOldestBullet(Game());
        NoteParticles();
        ++report.crowd_ticks;
        Tick(true);
    }
}

void TSoak::Showdown()
{
    std::vector<std::int32_t> fallen;
    for (std::int32_t i = 0; i < Game().player_count; ++i)
        if (!Game().dead[i])
            fallen.push_back(i);
    const std::int32_t survivor = fallen[static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(fallen.size())))];
    std::erase(fallen, survivor);
    const TVector2 spot = ClearSpot(Game(), random, survivor);
    FellTogether(Game(), fallen, static_cast<std::int32_t>(spot.x), static_cast<std::int32_t>(spot.y));
    Fall();
}

void TSoak::AllFall()
{
    const std::array<std::int32_t, 4> all = {0, 1, 2, 3};
    const TVector2 spot = ClearSpot(Game(), random, -1);
    FellTogether(Game(), all, static_cast<std::int32_t>(spot.x), static_cast<std::int32_t>(spot.y));
    Fall();
}

void TSoak::Fall()
{
    // No keys in this tick: a shot's recoil would move a player, and the
    // collisions would part the group before the debris reaches it.
    if (!TimeUp())
        Tick(false);
}

bool TSoak::PlayFor(std::int32_t ticks)
{
    for (std::int32_t t = 0; t < ticks && !Game().over && !TimeUp(); ++t)
        Tick(true);
    return !Game().over && !TimeUp();
}

bool TSoak::WaitUntil(const std::function<bool()>& ready)
{
    for (std::int32_t t = 0; t < config.game_cap && !ready(); ++t)
        if (!PlayFor(1))
            return false;
    return !Game().over && ready();
}

void TSoak::Idle(std::int32_t ticks)
{
    // Someone presses keys between games, fire keys among them.
    for (std::int32_t t = 0; t < ticks; ++t) {
        const std::int32_t key =
            random.Chance(50) ? input.Bindings()[random.Below(4)][random.Below(5)] : random.Below(257);
        input.KeyDown(key, game.Phase());
        input.KeyUp(key);
        Tick(false);
    }
}

void TSoak::Tick(bool scripted)
{
    const bool running = !Game().over;
    const std::int32_t waiting = Game().bullet_events.Size();
    const std::int64_t explosions = host.explosion_lines;
    const std::int32_t alive = LivingPlayers(Game());
    const std::int32_t time = Game().context.clock;
    if (running && scripted)
        script.Play();
    loop.Tick();
    report.state_hash = FoldHash(report.state_hash, game.Hash());
    ++report.ticks;
    const auto carried = static_cast<std::int32_t>(host.explosion_lines - explosions);

    if (!running) {
        ++report.idle_ticks;
        Check(Game().bullet_events.Size() == waiting && carried == 0 && Game().context.clock == time &&
                  !Game().world,
              "an idle tick changes nothing and runs no clock");
        return;
    }
    NoteParticles();
    if (host.ended) {
        const TEndOfGame end = std::move(*host.ended);
        host.ended.reset();
        Check(alive <= 1 && carried == 0, "a game ends at the first tick with at most one player alive, before any event");
        EndOfGame(end);
        return;
    }
    Check(alive > 1, "a game with at most one player alive ends at the next tick");
    Check(carried == waiting, "a tick carries out every event waiting on the stack");
    if (first_tick && waiting > 0) {
        report.events_carried_over += carried;
        TRareRecord r;
        r.what = TRareThing::CarriedOver;
        r.waiting_before = waiting;
        r.waiting_after = Game().bullet_events.Size();
        r.carried = carried;
        Record(r);
    }
    first_tick = false;
    four_fell = alive == 4 && LivingPlayers(Game()) == 0;
}

void TSoak::EndOfGame(const TEndOfGame& end)
{
    std::optional<TRareThing> with_bullets;
    if (end.alive == 1) {
        ++report.winners;
        with_bullets = TRareThing::WinnerWithBullets;
        Check(end.message == WinnerMessage(end.survivor), "the message names the one living player");
    } else {
        Check(end.alive == 0 && end.message == NobodyWonMessage(), "with nobody alive the message says nobody won");
        if (four_fell) {
            TRareRecord r;
            r.what = TRareThing::AllDeadTogether;
            r.message = end.message;
            Record(r);
        }
    }
    AfterTeardown(with_bullets, end.bullets, end.waiting, end.message, end.survivor);
}

void TSoak::Start()
{
    const bool running = !Game().over;
    const std::int32_t bullets = BulletsInFlight(Game());
    const std::int32_t waiting = Game().bullet_events.Size();
    loop.Start(NthGameSeed(config.seed, report.games));
    ++report.games;
    script.NewGame();
    first_tick = true;
    four_fell = false;
    Check(!Game().over && ParticleCount(Game()) == 15 && LivingPlayers(Game()) == 4,
          "a new world holds four living players and eleven obstacles");
    Check(Game().bullet_events.Size() == waiting, "Start posts no event");
    if (running && bullets > 0) {
        TRareRecord r;
        r.what = TRareThing::StartWhileRunning;
        r.bullets = bullets;
        r.waiting_before = waiting;
        r.waiting_after = Game().bullet_events.Size();
        Record(r);
    }
}

void TSoak::Stop()
{
    const std::int32_t bullets = BulletsInFlight(Game());
    const std::int32_t waiting = Game().bullet_events.Size();
    game.Stop();
    AfterTeardown(TRareThing::StopWithBullets, bullets, waiting);
}

void TSoak::AfterTeardown(std::optional<TRareThing> with_bullets, std::int32_t bullets, std::int32_t waiting,
                          const std::string& message, const std::string& survivor)
{
    Check(Game().over && !Game().world && !Game().shots && LivingPlayers(Game()) == 0,
          "a teardown leaves no world");
    Check(Game().bullet_events.Size() == std::min(kCapacity, waiting + bullets),
          "every bullet in flight at a teardown posts its event");
    // The heap right after the world is gone, with the events left waiting.
    // The particle store keeps room for the most particles the run has seen,
    // so it is counted apart.
    const std::int64_t store = ParticleStoreBytes(Game().context.kinematics);
    const std::int64_t heap = HeapInUseBytes() - store;
    if (report.heap_after_first < 0) {
        report.heap_after_first = heap;
        report.store_after_first = store;
    }
    report.heap_after_last = heap;
    report.store_after_last = store;

    TRareRecord r;
    r.bullets = bullets;
    r.waiting_before = waiting;
    r.waiting_after = Game().bullet_events.Size();
    r.message = message;
    r.survivor = survivor;
    if (with_bullets && bullets > 0) {
        r.what = *with_bullets;
        Record(r);
    }
    if (waiting + bullets > kCapacity) {
        report.events_released += waiting + bullets - kCapacity;
        r.what = TRareThing::EventStackFull;
        Record(r);
    }
}

void TSoak::Record(const TRareRecord& r)
{
    switch (r.what) {
    case TRareThing::StartWhileRunning:
        ++report.starts_while_running;
        break;
    case TRareThing::StopWithBullets:
        ++report.stops_with_bullets;
        break;
    case TRareThing::WinnerWithBullets:
        ++report.winners_with_bullets;
        break;
    case TRareThing::AllDeadTogether:
        ++report.all_dead_together;
        break;
    case TRareThing::EventStackFull:
        ++report.bis_full;
        break;
    case TRareThing::CarriedOver:
        break;
    }
    if (observer)
        observer(r, Game());
}

void TSoak::Check(bool holds, const std::string& what)
{
    if (holds)
        return;
    ++report.violations;
    if (report.first_violations.size() < kViolationsKept)
        report.first_violations.push_back("game " + std::to_string(report.games) + ", tick " +
                                          std::to_string(report.ticks) + ": " + what);
}

} // namespace

TSoakReport RunSoak(const TSoakConfig& config, const TSoakObserver& observer)
{
    return TSoak(config, observer).Run();
}
