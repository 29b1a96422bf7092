#include "game/world.h"

#include "game/bullet.h"
#include "game/bulletinfo.h"
#include "game/weapon.h"
#include "core/constants.h"
#include "core/floatmode.h"
#include "core/worldcontext.h"
#include "core/random.h"
#include "core/rounding.h"
#include "core/particleworld.h"
#include "core/particlechange.h"
#include "core/particleemitter.h"
#include "core/particlepairboolfunction.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"

void DropWorld(TGameState& game)
{
    // Must come before the reset: once the world is being destroyed, its bullets post their
    // events.
    if (game.world)
        DiscardBulletEvents(*game.world);
    game.world.reset();
    game.blood = game.shots = game.discs = game.wells = game.obstacles = nullptr;
}

void FreeWorld(TGameState& game)
{
    game.world.reset();
    game.weapons.records.clear();
    game.blood = game.shots = game.discs = game.wells = game.obstacles = nullptr;
}

namespace {

std::unique_ptr<TRule> Rule(std::unique_ptr<TBoolFunction> condition, std::unique_ptr<TSelector> selector,
                            std::unique_ptr<TChange> ch1, std::unique_ptr<TChange> ch2 = nullptr,
                            std::unique_ptr<TChange> ch3 = nullptr)
{
    return std::make_unique<TRule>(std::move(condition), std::move(selector), std::move(ch1), std::move(ch2),
                                   std::move(ch3));
}

// Every living particle of collision index 1 or more that touches the sender.
std::unique_ptr<TSelector> TouchingTargets()
{
    return std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolColIndex>(1), std::make_unique<TBoolCollision>());
}

} // namespace

void CreateEmptyWorld(TGameState& game)
{
    game.world = std::make_unique<TParticleWorld>(game.context);
    auto killing = std::make_unique<TGroup>(game.world.get());
    auto exp = std::make_unique<TGroup>(game.world.get());
    auto player = std::make_unique<TGroup>(game.world.get());
    auto obstacle = std::make_unique<TGroup>(game.world.get());
    auto gravity = std::make_unique<TGroup>(game.world.get());
    // The order in which the groups run their rules in every tick.
    game.blood = game.world->AddGroup(std::move(killing));
    game.shots = game.world->AddGroup(std::move(exp));
    game.discs = game.world->AddGroup(std::move(player));
    game.wells = game.world->AddGroup(std::move(gravity));
    game.obstacles = game.world->AddGroup(std::move(obstacle));
}

void CreateWorld(TGameState& game, const TGameSetup& setup)
{
    CreateEmptyWorld(game);
    game.built_from.seed = game.context.seed;
    game.built_from.start_clock = game.context.clock;
    game.built_from.players = setup.players;
    InitPlayers(game, setup.players);
    SetWeapons(game.weapons, setup.weapons);
    InitRules(game);
    for (int i = 0; i < 11; ++i)
        SpawnObstacle(game, -1, -1);
    game.spawned_at = game.context.clock;
}

TGameSetup CurrentSetup(const TGameState& game)
{
    TGameSetup setup = game.built_from;
    // CreateWorld does not record weapons or waiting events in built_from, so both are filled in
    // from the game as it stands.
    setup.weapons = game.weapons.Played();
    setup.pending_events = game.bullet_events.Copies();
    return setup;
}

void InitPlayers(TGameState& game, const std::array<TPlayerData, 4>& options)
{
    game.dead.fill(true);
    game.player_count = 4;
    for (std::int32_t i = 0; i < 4; ++i)
        game.dead[i] = false;

    for (std::int32_t i = 0; i < 4; ++i) {
        auto p = std::make_unique<TPlayer>(game.context);
        // An index of 2 puts the player under rule 3 and, being 1 or more, among the
        // TouchingTargets that shots can hit.
        p->col_index = 2;
        p->name = options[i].name;
        p->pos.x = game.context.random.Random(ARENA_WIDTH);
        p->pos.y = game.context.random.Random(ARENA_HEIGHT);
        p->pattern = std::make_unique<TPatternCircle>(10);  // outline stays black
        p->pattern->inards = options[i].color;
        p->turn_rate = options[i].turn_rate;
        p->acceleration = options[i].acceleration;
        p->flags = TParticleFlagSet{TParticleFlags::HAS_BLOOD};
        game.players[i] = game.discs->AddParticle(std::move(p));
    }
}

void InitRules(TGameState& game)
{
    // 1: everything moves by its velocity.
    game.world->AddRule(Rule(nullptr, nullptr, std::make_unique<TChangeMove>()));
    // 2: walls, speed limit and friction.
    game.world->AddRule(Rule(nullptr, nullptr,
                             std::make_unique<TChangeStayInBox>(0, 0, ARENA_WIDTH, ARENA_HEIGHT),
                             std::make_unique<TChangeSpeedLimiter>(CNT_MAX_PARTICLE_SPEED, CNT_FRICTION, 0.0)));
    // 3: players and obstacles bounce off what they touch.
    game.world->AddRule(
        Rule(std::make_unique<TBoolColIndex>(2), TouchingTargets(), std::make_unique<TChangeCollision>()));
    // 4, 5: blood, bullets and explosion particles burn out.
    game.blood->AddRule(Rule(std::make_unique<TBoolEachMs>(10, game.context.clock), nullptr,
                             std::make_unique<TChangeDamage>(1, true, false)));
    game.shots->AddRule(Rule(std::make_unique<TBoolEachMs>(10, game.context.clock), nullptr,
                             std::make_unique<TChangeDamage>(1, true, false)));
    // 6: a bullet or explosion particle that hits a player or obstacle hurts
    // it, makes it bleed and dies.
    game.shots->AddRule(Rule(std::make_unique<TBoolTrue>(), TouchingTargets(),
                             std::make_unique<TChangeDamage>(1, true, false),
                             std::make_unique<TChangeEmit>(std::make_unique<TParticleEmitterBlood>(game.blood)),
                             std::make_unique<TChangeKill>(false, true)));
    // 7: obstacles turn from pale green to pale red as they wear down.
    game.obstacles->AddRule(
        Rule(nullptr, nullptr, std::make_unique<TChangeColorDependOnHealth>(100, 200, 100, 220, 100, 100, 100, 0)));
    // 8, 9: gravity wells fade, and pull every living particle.
    game.wells->AddRule(Rule(std::make_unique<TBoolEachMs>(1, game.context.clock), nullptr,
                             std::make_unique<TChangeDamage>(1, true, false)));
    game.wells->AddRule(Rule(
        std::make_unique<TBoolTrue>(), std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
        std::make_unique<TChangeGravity>(CNT_GRAVITY_POWER, CNT_GRAVITY_MIN_RADIUS, std::nullopt, true)));
}

TParticle* SpawnObstacle(TGameState& game, std::int32_t pos_x, std::int32_t pos_y)
{
    if (pos_x < 0)
        pos_x = game.context.random.Random(ARENA_WIDTH);
    if (pos_y < 0)
        pos_y = game.context.random.Random(ARENA_HEIGHT);
    std::unique_ptr<TPattern> shape;
    if (game.context.random.Random(2) == 1) {
        const std::int32_t width = game.context.random.Random(93) + 7;
        const std::int32_t height = game.context.random.Random(93) + 7;
        shape = std::make_unique<TPatternRectangle>(width, height);
    } else {
        shape = std::make_unique<TPatternCircle>(game.context.random.Random(46) + 4);
    }
    const double area = shape->Area();
    auto par = std::make_unique<TParticle>(game.context, pos_x, pos_y, std::move(shape));
    const std::int32_t vx = game.context.random.Random(81) - 40;
    par->vel = TVector2(vx, game.context.random.Random(81) - 40);
    par->health = Round32(area / 50.0) + 10;
    par->pattern->border = -1;
    par->pattern->inards = game.context.random.Random(16777216);
    par->col_index = 2;
    par->weight = area / 100.0;
    return game.obstacles->AddParticle(std::move(par));
}

void DestroyWorld(TGameState& game)
{
    if (game.world) {
        // Bullet events are not discarded here, in contrast to StartGame; they stay in
        // game.bullet_events, from where CurrentSetup can copy them into the next setup.
        FreeWorld(game);
        for (std::int32_t i = 0; i < game.player_count; ++i)
            game.dead[i] = true;
    }
}

void StartGame(TGameState& game, const TGameSetup& setup)
{
    // The game computes with subnormal numbers, whatever a library loaded
    // since may have set. The sweeps' worker threads start from this thread
    // at the first sweep and take its mode.
    ClearFlushToZero();
    if (game.world) {
        DiscardBulletEvents(*game.world);
        FreeWorld(game);
    }
    // CreateWorld reads the clock for built_from, the timed rules and spawned_at, so it has to be
    // set before.
    game.context.clock = setup.start_clock;
    // The events that the last game's bullets left when it was torn down
    // wait for this game's first tick: they are part of what it starts from.
    game.bullet_events.Clear();
    // The events are pushed in the setup's order, which counts: BulletInfoUpdate takes the newest
    // first.
    for (const TBulletInfo& e : setup.pending_events)
        game.bullet_events.Push(std::make_unique<TBulletInfo>(e));
    // Has to come before CreateWorld, whose first draws are the players' places.
    game.context.Reseed(setup.seed);
    game.over = false;
    game.paused = false;
    CreateWorld(game, setup);
}

void StopGame(TGameState& game)
{
    DestroyWorld(game);
    // With over set, BulletInfoUpdate returns at once, so events queued by the teardown are left
    // waiting.
    game.over = true;
    game.paused = false;
}
