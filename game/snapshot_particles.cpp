// The world in a snapshot: the system's and the groups' clocks and rules,
// then every particle in the system's list order, then which particle each
// player is.

#include "game/bullet.h"
#include "game/player.h"
#include "game/weapon.h"
#include "core/kinematics.h"
#include "core/particleworld.h"
#include "game/snapshotparts.h"
#include "game/world.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The most slots a saved world may name: a world of a million particles
// would be far past playing, and a damaged slot must not make the store
// grow without bound.
constexpr std::int32_t kMaxSlot = 1 << 20;

// The least a saved particle takes: its kind, group, numbers, shape's kind,
// clock and count of rules.
constexpr std::size_t kParticleBytes = 1 + 4 + 4 + 32 + 4 + 4 + 4 + 8 + 1 + 12;

// Shapes by their ID().
void SaveShape(TStateWriter& w, const TPattern* shape)
{
    // A missing shape is its kind alone: LoadShape returns on NONE before it reads border and
    // inards, so nothing may follow here.
    if (!shape) {
        w.Kind(TStateKind::NONE);
        return;
    }
    switch (shape->ID()) {
    case -1:
        // An ID() of -1 does not prove the class: a derived shape that keeps the base's -1 would
        // be saved as a plain TPattern and lose its own fields, so the exact type is compared.
        w.Plain(typeid(*shape) == typeid(TPattern), TStateKind::SHAPE, "shape");
        break;
    case 1:
        w.Kind(TStateKind::POINT);
        break;
    case 2:
        w.Kind(TStateKind::CIRCLE);
        w.I32(static_cast<const TPatternCircle&>(*shape).r);
        break;
    case 3:
        w.Kind(TStateKind::RECTANGLE);
        w.I32(static_cast<const TPatternRectangle&>(*shape).w);
        w.I32(static_cast<const TPatternRectangle&>(*shape).h);
        break;
    default:
        w.Plain(false, TStateKind::NONE, "shape");
    }
    w.I32(shape->border);
    w.I32(shape->inards);
}

std::unique_ptr<TPattern> LoadShape(TStateReader& r)
{
    std::unique_ptr<TPattern> shape;
    switch (const TStateKind k = r.Kind()) {
    case TStateKind::NONE:
        return nullptr;
    case TStateKind::SHAPE:
        shape = std::make_unique<TPattern>();
        break;
    case TStateKind::POINT:
        shape = std::make_unique<TPatternPoint>();
        break;
    case TStateKind::CIRCLE:
        shape = std::make_unique<TPatternCircle>(r.I32());
        break;
    case TStateKind::RECTANGLE: {
        // The width is read in a statement of its own because C++ leaves the order of a call's
        // arguments open: with both reads inside the call, a 7 by 50 rectangle could come back 50
        // by 7.
        const std::int32_t w = r.I32();
        shape = std::make_unique<TPatternRectangle>(w, r.I32());
        break;
    }
    default:
        TStateReader::Fail("kind " + std::to_string(static_cast<int>(k)) + " is no shape");
    }
    shape->border = r.I32();
    shape->inards = r.I32();
    return shape;
}

// The dynamic type must match exactly: a class derived from TPlayer or TBullet is refused rather
// than saved as its base, which would drop what it adds. A new particle class needs a kind here
// and its cases in SaveParticle and LoadParticle.
TStateKind KindOf(const TParticle& par)
{
    if (typeid(par) == typeid(TParticle))
        return TStateKind::PARTICLE;
    if (typeid(par) == typeid(TPlayer))
        return TStateKind::PLAYER;
    if (typeid(par) == typeid(TBullet))
        return TStateKind::BULLET;
    throw std::logic_error("a particle of a class that cannot be saved");
}

// The particle's kind and group, its numbers, shape, parent, clock and
// rules, then what its class adds.
void SaveParticle(TStateWriter& w, const TParticle& par, std::int32_t group)
{
    // Found before anything is written, so a class without a kind throws with no part of this
    // particle in the stream. The order of the writes below is the format, and LoadParticle must
    // read in the same order.
    const TStateKind kind = KindOf(par);
    w.Kind(kind);
    w.I32(group);
    w.I32(par.health);
    w.Vector2(par.pos);
    w.Vector2(par.vel);
    w.I32(par.col_index);
    w.U32(par.flags.Bits());
    w.Link(par.parent.get());
    w.F64(par.weight);
    SaveShape(w, par.pattern.get());
    SaveManager(w, par);
    if (kind == TStateKind::PLAYER) {
        const auto& p = static_cast<const TPlayer&>(par);
        w.Text(p.name);
        w.F64(p.turn_rate);
        w.F64(p.acceleration);
        w.I32(p.weapon_id);
        w.F64(p.rot);
        w.F64(p.reload);
    } else if (kind == TStateKind::BULLET) {
        const auto& b = static_cast<const TBullet&>(par);
        w.Bool(b.info != nullptr);
        if (b.info)
            SaveBulletInfo(w, *b.info);
    }
}

// Builds the object from its kind, fills it, and hands it over last: until AddParticle the
// unique_ptr owns it, so a read that throws destroys it and no list sees it half filled.
void LoadParticle(TGameState& game, TStateReader& r, std::span<TGroup* const> groups)
{
    std::unique_ptr<TParticle> par;
    const TStateKind kind = r.Kind();
    switch (kind) {
    case TStateKind::PARTICLE:
        par = std::make_unique<TParticle>(game.context);
        break;
    case TStateKind::PLAYER:
        par = std::make_unique<TPlayer>(game.context);
        break;
    case TStateKind::BULLET:
        par = std::make_unique<TBullet>(game.context, &game.bullet_events);
        break;
    default:
        TStateReader::Fail("kind " + std::to_string(static_cast<int>(kind)) + " is no particle");
    }
    // With the five groups of CreateEmptyWorld this lets -1 to 4 through. -1 puts the particle in
    // the system alone; the rest index groups below.
    const std::int32_t group = r.I32In(-1, static_cast<std::int32_t>(groups.size()) - 1, "a particle's group");
    par->health = r.I32();
    par->pos = r.Vector2();
    par->vel = r.Vector2();
    par->col_index = r.I32();
    const std::uint32_t flags = r.U32();
    for (std::uint32_t f = 0; f < 32; ++f)
        if ((flags >> f) & 1u)
            par->flags.Include(static_cast<TParticleFlags>(f));
    // The parent may stand later in the list and not be built yet, so LoadWorld calls ResolveLinks
    // only after the last particle is placed.
    r.Link(par->parent);
    par->weight = r.F64();
    par->pattern = LoadShape(r);
    LoadManager(r, *par);
    if (kind == TStateKind::PLAYER) {
        auto& p = static_cast<TPlayer&>(*par);
        p.name = r.Text();
        p.turn_rate = r.F64();
        p.acceleration = r.F64();
        // The bound is the game's current in_play, so the weapon table must be restored before the
        // world. With three weapons in play, 0 to 2 pass.
        p.weapon_id = r.I32In(0, game.weapons.in_play - 1, "a player's weapon");
        p.rot = r.F64();
        p.reload = r.F64();
    } else if (kind == TStateKind::BULLET && r.Bool()) {
        static_cast<TBullet&>(*par).info = LoadBulletInfo(r);
    }
    TGroup* into = group < 0 ? game.world.get() : groups[static_cast<std::size_t>(group)];
    // Particles must be added and reported to the reader in the saved order: links are places in
    // that order, and a changed order would point them at other particles.
    r.Placed(into->AddParticle(std::move(par)));
}

} // namespace

const TWorldPlaces& PlaceWorld(TGameState& game)
{
    TWorldPlaces& places = game.places;
    places.groups.clear();
    if (!game.world)
        return places;
    // Room for every slot the store has, so that the tables grow with the
    // store only.
    const TKinematics& store = game.context.kinematics;
    const auto slots = static_cast<std::size_t>(store.SlotLimit());
    places.of_slot.reserve(static_cast<std::size_t>(store.Capacity()));
    places.group_of_slot.reserve(static_cast<std::size_t>(store.Capacity()));
    // Every slot is reset, or one freed since the last save would keep its old place. Particles in
    // slots 7, 2 and 5, in list order, then give of_slot[7] = 0, of_slot[2] = 1 and of_slot[5] =
    // 2.
    places.of_slot.assign(slots, -1);
    places.group_of_slot.assign(slots, -1);
    std::int32_t place = 0;
    const DL_PARTICLE& all = game.world->GetParticleDelList();
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p))
        places.of_slot[DL_PARTICLE::GetElement(p)->Slot()] = place++;
    // A particle sits in the system and in at most one group below it.
    for (auto* g = game.world->Groups().B(); g; LL_GROUP::Plus(g)) {
        const auto group = static_cast<std::int32_t>(places.groups.size());
        places.groups.push_back(LL_GROUP::GetElement(g));
        const DL_PARTICLE& members = LL_GROUP::GetElement(g)->GetParticleDelList();
        for (auto* p = members.First(); p; DL_PARTICLE::Next(p))
            places.group_of_slot[DL_PARTICLE::GetElement(p)->Slot()] = group;
    }
    return places;
}

// The particles' slots come first, in list order, so that the store can be
// laid out for them before the first one is built.
void SaveWorld(const TGameState& game, TStateWriter& w, const TWorldPlaces& places)
{
    // The places must come from PlaceWorld for this same world, with no particle added or removed
    // since: group_of_slot is indexed below by each particle's present slot, without a check.
    w.Bool(game.world != nullptr);
    if (!game.world)
        return;
    SaveManager(w, *game.world);
    w.U32(static_cast<std::uint32_t>(places.groups.size()));
    for (const TGroup* g : places.groups)
        SaveManager(w, *g);
    const DL_PARTICLE& all = game.world->GetParticleDelList();
    w.U32(static_cast<std::uint32_t>(all.Size()));
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p))
        w.I32(DL_PARTICLE::GetElement(p)->Slot());
    for (auto* p = all.First(); p; DL_PARTICLE::Next(p)) {
        const TParticle* par = DL_PARTICLE::GetElement(p);
        SaveParticle(w, *par, places.group_of_slot[par->Slot()]);
    }
    for (const TParticleLink& player : game.players)
        w.Link(player.get());
}

void LoadWorld(TGameState& game, TStateReader& r)
{
    if (!r.Bool())
        return;
    // Makes the five groups in their fixed order, so a saved group number finds the same group.
    // InitRules must not run as well: the saved rules are added below, and its rules would stand
    // beside them.
    CreateEmptyWorld(game);
    std::vector<TGroup*> groups;
    for (auto* g = game.world->Groups().B(); g; LL_GROUP::Plus(g))
        groups.push_back(LL_GROUP::GetElement(g));
    // Must precede every LoadManager here: an emitter inside a rule names its group through
    // r.Group(), which needs this table.
    r.SetGroups(groups);
    LoadManager(r, *game.world);
    if (r.U32() != groups.size())
        TStateReader::Fail("a world has " + std::to_string(groups.size()) + " groups");
    for (TGroup* g : groups)
        LoadManager(r, *g);

    // A particle takes at least 78 bytes, 74 for its record and 4 for its slot, so a count that
    // the remaining bytes cannot hold can be refused before it sizes the vector.
    const std::uint32_t count = r.Count(4 + kParticleBytes);
    std::vector<std::int32_t> slots(count);
    for (std::int32_t& slot : slots)
        slot = r.I32In(0, kMaxSlot, "a particle's slot");
    if (!game.context.kinematics.HandOut(slots))
        TStateReader::Fail("two particles share a slot");
    for (std::uint32_t i = 0; i < count; ++i)
        LoadParticle(game, r, groups);

    for (TParticleLink& player : game.players)
        r.Link(player);
    r.ResolveLinks();
    // A link may name any particle in the list, an obstacle too, so the class is checked once the
    // links are resolved. An empty seat passes.
    for (std::size_t i = 0; i < game.players.size(); ++i)
        if (game.players[i] && !dynamic_cast<TPlayer*>(game.players[i].get()))
            TStateReader::Fail("player " + std::to_string(i + 1) + " is no player's particle");
}
