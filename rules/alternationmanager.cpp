#include "rules/alternationmanager.h"

void TAlternationManager::UpdateRules(const TWorldContext& world, bool has_senders)
{
    // As dlal.Update(): the next link is read after a rule has run, so a
    // rule added meanwhile is reached by the same walk.
    for (auto* p = dlal.First(); p; DL_ALTERNATION::Next(p))
        DL_ALTERNATION::GetElement(p)->Update(world, has_senders);
    dlal.Erase(true);
}

void TAlternationManager::RunRules(TParticle* sender)
{
    const double time_diff = TimeDiff();
    for (auto* p = dlal.First(); p; DL_ALTERNATION::Next(p))
        DL_ALTERNATION::GetElement(p)->Execute(sender, time_diff);
}
