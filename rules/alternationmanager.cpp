#include "rules/alternationmanager.h"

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
    for (auto* p = dlal.First(); p; DL_ALTERNATION::Next(p))
        DL_ALTERNATION::GetElement(p)->Execute(sender, time_diff);
}
