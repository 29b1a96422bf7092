#pragma once
// The conditions the game's rules use.

#include "engine/mytime.h"
#include "rules/boolfunction.h"

#include <cstdint>

class TStateReader;

// True once every delay game milliseconds, at most once per update of its
// manager. The mark advances by one period per firing, so time that is owed
// is paid off one period per update.
class TBoolEachMs : public TBoolFunction {
public:
    explicit TBoolEachMs(std::int32_t each_ms) : delay(each_ms) {}
    explicit TBoolEachMs(TStateReader& r);  // as Save wrote it

    void Evaluate() override;
    bool Value(TParticle* sender) override;
    bool KindOnly() const override { return true; }
    void Save(TStateWriter& w) const override;

private:
    TMyTime time;
    std::int32_t delay;
    bool this_step = false;
};

// True for next_ms game milliseconds from its creation, then dead, which ends
// the rule that holds it.
class TBoolForMs : public TBoolFunction {
public:
    explicit TBoolForMs(std::int32_t next_ms) : time_end(GAME_TIME + next_ms) {}
    explicit TBoolForMs(TStateReader& r);

    bool IsDead() override;
    bool Value(TParticle* sender) override;
    bool KindOnly() const override { return true; }
    void Save(TStateWriter& w) const override;

private:
    std::int32_t time_end;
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
