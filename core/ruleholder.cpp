#include "core/ruleholder.h"

void TRuleHolder::AdvanceRules(const TWorldContext& world, bool has_senders)
{
    // As rules.Update(): the next link is read after a rule has run, so a
    // rule added meanwhile is reached by the same walk.
    for (auto* p = rules.First(); p; DL_RULE::Next(p))
        DL_RULE::GetElement(p)->Update(world, has_senders);
    rules.Erase(true);
}

void TRuleHolder::RunRules(TParticle* sender)
{
    const double time_diff = TimeDiff();
    for (auto* p = rules.First(); p; DL_RULE::Next(p))
        DL_RULE::GetElement(p)->Execute(sender, time_diff);
}
