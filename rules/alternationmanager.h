#pragma once
// An object that carries rules: particles, groups and the particle system.
//
// Once per tick UpdateAlternations advances the rules, frees the dead ones and
// measures the game time since the previous update; ApplyAlternations then
// runs every rule for one object with that time step.

#include "engine/deletionlist.h"
#include "engine/clockmark.h"
#include "engine/worldcontext.h"
#include "rules/alternation.h"

#include <memory>

using DL_ALTERNATION = TDeletionList<TAlternation>;

class TAlternationManager {
public:
    // now: the game's time, from which the first update measures.
    explicit TAlternationManager(std::int32_t now) : t(now) {}
    virtual ~TAlternationManager() = default;
    TAlternationManager(const TAlternationManager&) = delete;
    TAlternationManager& operator=(const TAlternationManager&) = delete;

    // The game whose rules these are.
    virtual TWorldContext& Context() const = 0;

    // Takes ownership, and counts the rule among the game's; an absent rule
    // is ignored.
    void AddAlternation(std::unique_ptr<TAlternation> a1)
    {
        if (!a1)
            return;
        ++Context().rules_made;
        dlal.Add(std::move(a1));
    }
    // has_senders: whether any object will run the rules before the next
    // update; without one, the rules' selectors need not gather partners.
    void UpdateAlternations(const TWorldContext& world, bool has_senders = true)
    {
        // Most particles carry no rules of their own: only the clock runs.
        if (!dlal.Empty())
            UpdateRules(world, has_senders);
        // Whole milliseconds: most particles have no rule to hand the
        // seconds to, and a division for each of them every tick shows.
        step_ms = t.LapMs(world.clock);
    }
    void ApplyAlternations(TParticle* sender)
    {
        // No game time passed: no rule runs, and no condition is even asked.
        if (!dlal.Empty() && step_ms != 0)
            RunRules(sender);
    }

    // Seconds of game time measured at the last update.
    double TimeDiff() const { return step_ms / 1000.0; }
    const DL_ALTERNATION& Alternations() const { return dlal; }

    // The clock's mark and the step it measured last, as a saved game keeps
    // them (game/snapshot), and putting them back.
    std::int32_t ClockMark() const { return t.Mark(); }
    std::int32_t StepMs() const { return step_ms; }
    void RestoreClock(std::int32_t mark, std::int32_t step)
    {
        t.MarkAt(mark);
        step_ms = step;
    }

protected:
    DL_ALTERNATION dlal;
    TClockMark t;
    std::int32_t step_ms = 0;

private:
    void UpdateRules(const TWorldContext& world, bool has_senders);
    void RunRules(TParticle* sender);
};
