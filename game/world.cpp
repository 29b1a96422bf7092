#include "game/world.h"

#include "combat/bullet.h"
#include "combat/bulletinfo.h"
#include "combat/weapon.h"
#include "engine/constants.h"
#include "engine/floatmode.h"
#include "engine/worldcontext.h"
#include "engine/random.h"
#include "engine/rounding.h"
#include "engine/zozoviriroduva.h"
#include "options/options.h"
#include "physics/particlechange.h"
#include "physics/particleemitor.h"
#include "physics/particlepairboolfunction.h"
#include "rules/particleboolfunction.h"
#include "rules/particleselector.h"

void DropWorld()
{
    if (OpenGame().world)
        DiscardBulletEvents(*OpenGame().world);
    OpenGame().world.reset();
    OpenGame().blood = OpenGame().shots = OpenGame().discs = OpenGame().wells = OpenGame().obstacles = nullptr;
}

void FreeWorld()
{
    OpenGame().world.reset();
    OpenGame().weapons.records.clear();
    OpenGame().blood = OpenGame().shots = OpenGame().discs = OpenGame().wells = OpenGame().obstacles = nullptr;
}

namespace {

std::unique_ptr<TAlternation> Rule(std::unique_ptr<TBoolFunction> condition, std::unique_ptr<TSelector> selector,
                                   std::unique_ptr<TChange> ch1, std::unique_ptr<TChange> ch2 = nullptr,
                                   std::unique_ptr<TChange> ch3 = nullptr)
{
    return std::make_unique<TAlternation>(std::move(condition), std::move(selector), std::move(ch1), std::move(ch2),
                                          std::move(ch3));
}

// Every living particle of collision index 1 or more that touches the sender.
std::unique_ptr<TSelector> TouchingTargets()
{
    return std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolColIndex>(1), std::make_unique<TBoolCollision>());
}

} // namespace

void CreateEmptyWorld()
{
    OpenGame().world = std::make_unique<TZozoviriRoduva>(GameContext());
    auto killing = std::make_unique<TGroup>(OpenGame().world.get());
    auto exp = std::make_unique<TGroup>(OpenGame().world.get());
    auto player = std::make_unique<TGroup>(OpenGame().world.get());
    auto obstacle = std::make_unique<TGroup>(OpenGame().world.get());
    auto gravity = std::make_unique<TGroup>(OpenGame().world.get());
    // The order in which the groups run their rules in every tick.
    OpenGame().blood = OpenGame().world->AddGroup(std::move(killing));
    OpenGame().shots = OpenGame().world->AddGroup(std::move(exp));
    OpenGame().discs = OpenGame().world->AddGroup(std::move(player));
    OpenGame().wells = OpenGame().world->AddGroup(std::move(gravity));
    OpenGame().obstacles = OpenGame().world->AddGroup(std::move(obstacle));
}

std::string CreateWorld(const TGameSetup* given)
{
    CreateEmptyWorld();
    std::array<TPlayerData, 4> players;
    for (std::int32_t i = 0; i < 4; ++i)
        players[i] = given ? given->players[i] : *OPT_PLAYER[i];
    OpenGame().built_from.seed = GameContext().seed;
    OpenGame().built_from.start_clock = GameContext().clock;
    OpenGame().built_from.players = players;
    InitPlayers(players);
    std::string note;
    if (given)
        SetWeapons(OpenGame().weapons, given->weapons);
    else
        note = InitWeapons(OpenGame().weapons);
    InitAlternations();
    for (int i = 0; i < 11; ++i)
        SpawnObstacle(-1, -1);
    OpenGame().spawned_at = GameContext().clock;
    return note;
}

TGameSetup CurrentSetup()
{
    TGameSetup setup = OpenGame().built_from;
    setup.weapons = OpenGame().weapons.Played();
    for (std::int32_t i = 0; i < OpenGame().bullet_events.Size(); ++i)
        setup.pending_events.push_back(OpenGame().bullet_events.At(i));
    return setup;
}

void InitPlayers(const std::array<TPlayerData, 4>& options)
{
    OpenGame().dead.fill(true);
    OpenGame().player_count = 4;
    for (std::int32_t i = 0; i < 4; ++i)
        OpenGame().dead[i] = false;

    for (std::int32_t i = 0; i < 4; ++i) {
        auto p = std::make_unique<TPlayer>(GameContext());
        p->col_index = 2;
        p->name = options[i].name;
        p->pos.x = GameContext().random.Random(ARENA_WIDTH);
        p->pos.y = GameContext().random.Random(ARENA_HEIGHT);
        p->pattern = std::make_unique<TPatternCircle>(10);  // outline stays black
        p->pattern->inards = options[i].color;
        p->agility = options[i].agility;
        p->strength = options[i].strength;
        p->flags = TParticleFlagSet{TParticleFlags::HAS_BLOOD};
        OpenGame().players[i] = OpenGame().discs->AddParticle(std::move(p));
    }
}

void InitAlternations()
{
    // 1: everything moves by its velocity.
    OpenGame().world->AddAlternation(Rule(nullptr, nullptr, std::make_unique<TChangeMove>()));
    // 2: walls, speed limit and friction.
    OpenGame().world->AddAlternation(Rule(nullptr, nullptr, std::make_unique<TChangeStayInBox>(0, 0, ARENA_WIDTH, ARENA_HEIGHT),
                            std::make_unique<TChangeSpeedLimiter>(CNT_MAX_PARTICLE_SPEED, CNT_FRICTION, 0.0)));
    // 3: players and obstacles bounce off what they touch.
    OpenGame().world->AddAlternation(Rule(std::make_unique<TBoolColIndex>(2), TouchingTargets(), std::make_unique<TChangeCollision>()));
    // 4, 5: blood, bullets and explosion particles burn out.
    OpenGame().blood->AddAlternation(Rule(std::make_unique<TBoolEachMs>(10, GameContext().clock), nullptr, std::make_unique<TChangeDamage>(1, true, false)));
    OpenGame().shots->AddAlternation(Rule(std::make_unique<TBoolEachMs>(10, GameContext().clock), nullptr, std::make_unique<TChangeDamage>(1, true, false)));
    // 6: a bullet or explosion particle that hits a player or obstacle hurts
    // it, makes it bleed and dies.
    OpenGame().shots->AddAlternation(Rule(std::make_unique<TBoolTrue>(), TouchingTargets(), std::make_unique<TChangeDamage>(1, true, false),
                               std::make_unique<TChangeEmit>(std::make_unique<TParticleEmitorBlood>(OpenGame().blood)),
                               std::make_unique<TChangeKill>(false, true)));
    // 7: obstacles turn from pale green to pale red as they wear down.
    OpenGame().obstacles->AddAlternation(
        Rule(nullptr, nullptr, std::make_unique<TChangeColorDependOnHealth>(100, 200, 100, 220, 100, 100, 100, 0)));
    // 8, 9: gravity wells fade, and pull every living particle.
    OpenGame().wells->AddAlternation(Rule(std::make_unique<TBoolEachMs>(1, GameContext().clock), nullptr, std::make_unique<TChangeDamage>(1, true, false)));
    OpenGame().wells->AddAlternation(Rule(std::make_unique<TBoolTrue>(),
                                   std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
                                   std::make_unique<TChangeGravity>(CNT_GRAVITY_POWER, CNT_GRAVITY_MIN_RADIUS, std::nullopt, true)));
}

TParticle* SpawnObstacle(std::int32_t pos_x, std::int32_t pos_y)
{
    if (pos_x < 0)
        pos_x = GameContext().random.Random(ARENA_WIDTH);
    if (pos_y < 0)
        pos_y = GameContext().random.Random(ARENA_HEIGHT);
    std::unique_ptr<TPattern> shape;
    if (GameContext().random.Random(2) == 1) {
        const std::int32_t width = GameContext().random.Random(93) + 7;
        const std::int32_t height = GameContext().random.Random(93) + 7;
        shape = std::make_unique<TPatternRectangle>(width, height);
    } else {
        shape = std::make_unique<TPatternCircle>(GameContext().random.Random(46) + 4);
    }
    const double area = shape->Area();
    auto par = std::make_unique<TParticle>(GameContext(), pos_x, pos_y, std::move(shape));
    const std::int32_t vx = GameContext().random.Random(81) - 40;
    par->vel = TVektor(vx, GameContext().random.Random(81) - 40);
    par->health = Round32(area / 50.0) + 10;
    par->pattern->border = -1;
    par->pattern->inards = GameContext().random.Random(16777216);
    par->col_index = 2;
    par->weight = area / 100.0;
    return OpenGame().obstacles->AddParticle(std::move(par));
}

void DestroyWorld()
{
    if (OpenGame().world) {
        FreeWorld();
        for (std::int32_t i = 0; i < OpenGame().player_count; ++i)
            OpenGame().dead[i] = true;
    }
    SaveGameData();
}

std::string StartGame(std::uint64_t seed, const TGameSetup* given)
{
    // The game computes with subnormal numbers, whatever a library loaded
    // since may have set. The sweeps' worker threads start from this thread
    // at the first sweep and take its mode.
    ClearFlushToZero();
    if (OpenGame().world) {
        DiscardBulletEvents(*OpenGame().world);
        FreeWorld();
    }
    if (given) {
        seed = given->seed;
        GameContext().clock = given->start_clock;
    }
    // The events that the last game's bullets left when it was torn down
    // wait for this game's first tick: they are part of what it starts from.
    if (given) {
        OpenGame().bullet_events.Clear();
        for (const TBulletInfo& e : given->pending_events)
            OpenGame().bullet_events.Push(std::make_unique<TBulletInfo>(e));
    }
    GameContext().Reseed(seed);
    OpenGame().over = false;
    OpenGame().paused = false;
    try {
        return CreateWorld(given);
    } catch (...) {
        // An incomplete world never runs: no bullet exists in it yet, so
        // freeing it posts nothing.
        FreeWorld();
        OpenGame().dead.fill(true);
        OpenGame().over = true;
        throw;
    }
}

void StopGame()
{
    struct Idle {
        ~Idle()
        {
            OpenGame().over = true;
            OpenGame().paused = false;
        }
    } idle;
    DestroyWorld();
}
