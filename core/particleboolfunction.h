#pragma once
// The conditions the game's rules use.

#include "core/clockmark.h"
#include "core/boolfunction.h"

#include <cstdint>

class TStateReader;

// True once every delay game milliseconds, at most once per update of its
// rule's holder. The mark advances by one period per firing, so time that is
// owed is paid off one period per update.
class TBoolEachMs : public TBoolFunction {
public:
    // The first period runs from now, the game's time.
    TBoolEachMs(std::int32_t each_ms, std::int32_t now) : time(now), delay(each_ms) {}
    explicit TBoolEachMs(TStateReader& r);  // as Save wrote it

    void Evaluate(const TWorldContext& world) override;
    bool Value(TParticle* sender) override;
    bool KindOnly() const override { return true; }
    void Save(TStateWriter& w) const override;

private:
    TClockMark time;
    std::int32_t delay;
    bool this_step = false;
};

// True for next_ms game milliseconds from its creation (at now, the game's
// time), then dead, which ends the rule that holds it.
class TBoolForMs : public TBoolFunction {
public:
    TBoolForMs(std::int32_t next_ms, std::int32_t now) : time_end(now + next_ms), evaluated_at(now) {}
    explicit TBoolForMs(TStateReader& r);

    void Evaluate(const TWorldContext& world) override;
    bool IsDead(const TWorldContext& world) override;
    bool Value(TParticle* sender) override;
    bool KindOnly() const override { return true; }
    void Save(TStateWriter& w) const override;

private:
    std::int32_t time_end;
    // The game's time at the last update, which the answers of the update
    // go by (the clock stands still between updates).
    std::int32_t evaluated_at;
};

// True for a particle whose collision index is at least collision_index.
class TBoolColIndex : public TBoolFunction {
public:
    explicit TBoolColIndex(std::int32_t collision_index) : col_ind(collision_index) {}
    explicit TBoolColIndex(TStateReader& r);

    bool Value(TParticle* sender) override;
    bool KindOnly() const override { return true; }
    void Save(TStateWriter& w) const override;

private:
    std::int32_t col_ind;
};
