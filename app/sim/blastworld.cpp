/*
 * Builds a game world holding only random particles and long-lasting gravity blasts, and steps it
 * without players. The constructor creates an ordinary local game for its rules, clears out its
 * particles, then adds its own. Tick advances that world, while Flat lists the same particles and
 * blasts as a TFlatWorld. The particles' places, speeds, weights and sizes come from the game's
 * own random stream, so the order of the draws is part of the result.
 */
#include "app/sim/blastworld.h"

#include "core/constants.h"
#include "core/worldcontext.h"
#include "core/random.h"
#include "core/particleworld.h"
#include "game/world.h"
#include "formats/options.h"
#include "core/particlechange.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"
#include "playing/localgame.h"

#include <array>

namespace {

// Long enough for any run, short enough that the end time fits in 32 bits.
constexpr std::int32_t kBlastLifetimeMs = 1000000000;
constexpr std::array<std::int32_t, 3> kPowers = {5, 30, 40};
constexpr std::array<TColor, 4> kFire = {RGBToColor(255, 190, 30), RGBToColor(240, 120, 20),
                                         RGBToColor(200, 60, 10), RGBToColor(120, 40, 20)};

} // namespace

TBlastWorld::TBlastWorld(std::int32_t particles, std::int32_t blast_count, std::uint64_t seed)
    : folder(ShippedDataDir()), game(seed)
{
    TPlayerOptions options;
    LoadOptions(options);
    std::string note;
    TGameState& state = game.State();
    CreateWorld(state, LocalSetup(game, seed, options, note));
    state.over = false;
    // The rule table stays; the players and obstacles go (the side panel
    // then shows four dead players).
    const DL_PARTICLE& all = state.world->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p))
        DL_PARTICLE::GetElement(p)->KillMe();
    state.world->Cleanup();
    state.dead.fill(true);

    // Only after the clearing above, which would remove these particles too.
    AddRandom(particles);
    // The powers repeat in turn: four blasts get 5, 30, 40 and 5.
    for (std::int32_t b = 0; b < blast_count; ++b)
        AddBlast(kPowers[b % kPowers.size()]);
}

void TBlastWorld::AddRandom(std::int32_t count)
{
    TRandomStream& random = game.State().context.random;
    for (std::int32_t i = 0; i < count; ++i) {
        // Drawn in turn, not as arguments of one call, whose order is the
        // compiler's.
        const double x = random.Random(ARENA_WIDTH * 100) / 100.0;
        const double y = random.Random(ARENA_HEIGHT * 100) / 100.0;
        const std::int32_t vx = random.Random(1601) - 800;
        const std::int32_t vy = random.Random(1601) - 800;
        // The weight is the fifth draw for this particle, and Add then makes a sixth for the
        // circle's size. Adding, dropping or moving a draw changes every particle after it.
        TParticle* par = Add({x, y}, TVector2(vx, vy), (random.Random(3) + 2) / 10.0);
        // The colour follows from the index and takes no draw, so changing the palette leaves the
        // motion as it was.
        par->pattern->inards = kFire[i % kFire.size()];
    }
}

TParticle* TBlastWorld::Add(const TVector2& pos, const TVector2& vel, double weight)
{
    TWorldContext& context = game.State().context;
    auto par = std::make_unique<TParticle>(context, pos.x, pos.y, std::make_unique<TPatternCircle>(2 + context.random.Random(2)));
    par->vel = vel;
    par->weight = weight;
    par->col_index = 0;
    par->health = 1000000000;
    // Ownership passes to discs; the pointer returned is only for finishing touches, such as the
    // colour AddRandom sets.
    return game.State().discs->AddParticle(std::move(par));
}

void TBlastWorld::AddBlast(std::int32_t power)
{
    // As TBullet's destructor builds it, but for a very long time.
    const double kappa = power * CNT_BULLET_DESTROY_POWER;
    game.State().world->AddRule(
        std::make_unique<TRule>(std::make_unique<TBoolForMs>(kBlastLifetimeMs, game.State().context.clock),
                                std::make_unique<TSelectorStaticBoolFn>(std::make_unique<TBoolTrue>(), nullptr),
                                std::make_unique<TChangeGravity>(kappa, 1.0, std::nullopt, false)));
    // Kept beside the rule because Flat reads blasts and not the rule table. Both values must
    // match those given to TChangeGravity above, or the two worlds would be pulled differently.
    blasts.push_back({kappa, 1.0});
}

void TBlastWorld::Tick()
{
    TGameState& state = game.State();
    // The clock moves before the update, so timed rules are judged at the new time. At 10 ms a
    // tick, a blast of 1000000000 ms lasts 100 million ticks.
    state.context.clock += 10;
    state.world->Update(false);
    state.world->Cleanup();
}

// Particles go in the order of the world's list and blasts in the order they were added.
TFlatWorld TBlastWorld::Flat() const
{
    TFlatWorld flat;
    const DL_PARTICLE& all = game.State().world->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
        const TParticle* par = DL_PARTICLE::GetElement(p);
        flat.Add(par->pos, par->vel, par->weight);
    }
    for (const TFlatBlast& blast : blasts)
        flat.AddBlast(blast);
    return flat;
}
