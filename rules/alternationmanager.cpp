#include "rules/alternationmanager.h"

#include "engine/sweep.h"

#include <array>
#include <span>

void TAlternationManager::UpdateAlternations()
{
    dlal.Update();
    time_diff = t.UpdateTime();
}

void TAlternationManager::ApplyAlternations(TParticle* sender)
{
    // No game time passed: no rule runs, and no condition is even asked.
    if (time_diff == 0.0)
        return;
    for (auto* p = dlal.First(); p; DL_ALTERNATION::Next(p)) {
        TAlternation* rule = DL_ALTERNATION::GetElement(p);
        TAllPartnersChange* sweep = rule->SweepChange();
        if (!sweep) {
            rule->Execute(sender, time_diff);
            continue;
        }
        // The following rules whose changes sweep with this one over the same
        // partners (the blasts of several ending bullets) share one sweep.
        // Each partner still meets them in rule order.
        std::array<TAlternation*, SWEEP_RUN_MAX> run{rule};
        std::size_t count = 1;
        for (auto* q = p->next; q && count < run.size(); q = q->next) {
            TAlternation* next = DL_ALTERNATION::GetElement(q);
            const TAllPartnersChange* other = next->SweepChange();
            if (!other || !sweep->SweepsWith(*other) || *next->Partners() != *rule->Partners())
                break;
            run[count++] = next;
            p = q;
        }
        if (count == 1)
            rule->Execute(sender, time_diff);
        else
            TAlternation::ExecuteTogether(std::span(run.data(), count), sender, time_diff);
    }
}
