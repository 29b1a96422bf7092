// Rules in a snapshot: every holder's clock and rules, each rule's
// condition, selector and changes by kind. Each part writes itself (its
// Save); the loaders here build it back from its kind, with the part's
// reading constructor or, for a part made of parts, from those parts in the
// order its Save wrote them.

#include "game/snapshotparts.h"
#include "core/particlechange.h"
#include "core/particleemitter.h"
#include "core/particlepairboolfunction.h"
#include "core/ruleholder.h"
#include "core/particleboolfunction.h"
#include "core/particleselector.h"

#include <array>
#include <memory>
#include <string>

namespace {

// Being [[noreturn]], it lets the loaders' default cases end without a value to return.
[[noreturn]] void UnknownKind(TStateKind k, const char* what)
{
    TStateReader::Fail("kind " + std::to_string(static_cast<int>(k)) + " is no " + what);
}

// NONE has no case here, unlike in LoadPair and LoadSelector: a rule's condition must be saved as
// a real kind, even for a rule made with a null one, as InitRules does. The classes given r read
// their own numbers in their constructors.
std::unique_ptr<TBoolFunction> LoadCondition(TStateReader& r)
{
    switch (const TStateKind k = r.Kind()) {
    case TStateKind::CONDITION:
        return std::make_unique<TBoolFunction>();
    case TStateKind::ALWAYS:
        return std::make_unique<TBoolTrue>();
    case TStateKind::EACH_MS:
        return std::make_unique<TBoolEachMs>(r);
    case TStateKind::FOR_MS:
        return std::make_unique<TBoolForMs>(r);
    case TStateKind::COL_INDEX:
        return std::make_unique<TBoolColIndex>(r);
    default:
        UnknownKind(k, "condition");
    }
}

// A null predicate is a legal value: the wells' pulling rule has a selector with a condition and
// no pair predicate.
std::unique_ptr<TPairBoolFunction> LoadPair(TStateReader& r)
{
    switch (const TStateKind k = r.Kind()) {
    case TStateKind::NONE:
        return nullptr;
    case TStateKind::PAIR:
        return std::make_unique<TPairBoolFunction>();
    case TStateKind::TOUCHING:
        return std::make_unique<TBoolCollision>();
    default:
        UnknownKind(k, "pair predicate");
    }
}

std::unique_ptr<TSelector> LoadSelector(TStateReader& r)
{
    switch (const TStateKind k = r.Kind()) {
    case TStateKind::NONE:
        return nullptr;
    case TStateKind::SELECTOR:
        return std::make_unique<TSelector>(LoadPair(r));
    case TStateKind::BY_CONDITION: {
        // Read in a statement of its own: as two arguments of one call the reads could run in
        // either order, and the pair's kind could be taken for the condition's.
        auto condition = LoadCondition(r);
        return std::make_unique<TSelectorStaticBoolFn>(std::move(condition), LoadPair(r));
    }
    default:
        UnknownKind(k, "selector");
    }
}

std::unique_ptr<TParticleEmitter> LoadEmitter(TStateReader& r)
{
    switch (const TStateKind k = r.Kind()) {
    case TStateKind::EMITTER:
        // Group() relies on the groups that LoadWorld gave the reader with SetGroups, so no rule
        // with an emitter can be loaded before that call.
        return std::make_unique<TParticleEmitter>(r.Group());
    case TStateKind::BLOOD:
        return std::make_unique<TParticleEmitterBlood>(r);
    default:
        UnknownKind(k, "emitter");
    }
}

std::unique_ptr<TChange> LoadChange(TStateReader& r)
{
    switch (const TStateKind k = r.Kind()) {
    case TStateKind::CHANGE:
        return std::make_unique<TChange>();
    case TStateKind::MOVE:
        return std::make_unique<TChangeMove>();
    case TStateKind::SPEED_LIMIT:
        return std::make_unique<TChangeSpeedLimiter>(r);
    case TStateKind::STAY_IN_BOX:
        return std::make_unique<TChangeStayInBox>(r);
    case TStateKind::GRAVITY:
        return std::make_unique<TChangeGravity>(r);
    case TStateKind::FOLLOW:
        return std::make_unique<TChangeFollowParticle>(r);
    case TStateKind::COLLISION:
        return std::make_unique<TChangeCollision>();
    case TStateKind::DAMAGE:
        return std::make_unique<TChangeDamage>(r);
    case TStateKind::KILL:
        return std::make_unique<TChangeKill>(r);
    case TStateKind::COLOUR_BY_HEALTH:
        return std::make_unique<TChangeColorDependOnHealth>(r);
    case TStateKind::EMIT:
        return std::make_unique<TChangeEmit>(LoadEmitter(r));
    default:
        UnknownKind(k, "change");
    }
}

// As TRule::Save wrote it.
std::unique_ptr<TRule> LoadRule(TStateReader& r)
{
    auto condition = LoadCondition(r);
    auto selector = LoadSelector(r);
    const std::uint8_t count = r.U8();
    // Checked before the loop, which would otherwise write past the end of the five changes.
    if (count > 5)
        TStateReader::Fail("a rule has " + std::to_string(count) + " changes");
    std::array<std::unique_ptr<TChange>, 5> changes;
    for (std::uint8_t i = 0; i < count; ++i)
        changes[i] = LoadChange(r);
    // Places beyond count are still null: a count of 3 fills changes[0] to changes[2] and passes
    // null for the last two.
    return std::make_unique<TRule>(std::move(condition), std::move(selector), std::move(changes[0]),
                                   std::move(changes[1]), std::move(changes[2]), std::move(changes[3]),
                                   std::move(changes[4]));
}

// The least a saved rule takes: a condition's kind, a selector's kind and
// the count of changes.
constexpr std::size_t kRuleBytes = 3;

} // namespace

// The system, its groups and each particle all go through this one form. LoadManager must read the
// same sequence: mark, step, count, rules.
void SaveManager(TStateWriter& w, const TRuleHolder& m)
{
    w.I32(m.ClockMark());
    w.I32(m.StepMs());
    const DL_RULE& rules = m.Rules();
    w.U32(static_cast<std::uint32_t>(rules.Size()));
    for (auto* p = rules.First(); p; DL_RULE::Next(p))
        DL_RULE::GetElement(p)->Save(w);
}

// Adds rules and removes none, so the holder must come without rules, as the groups of
// CreateEmptyWorld do. Rules go in as they are read, which keeps their saved order.
void LoadManager(TStateReader& r, TRuleHolder& m)
{
    // Read apart from the step, since two reads within one call could run in either order and swap
    // the two numbers.
    const std::int32_t mark = r.I32();
    m.RestoreClock(mark, r.I32());
    for (std::uint32_t n = r.Count(kRuleBytes); n > 0; --n)
        m.AddRule(LoadRule(r));
}
