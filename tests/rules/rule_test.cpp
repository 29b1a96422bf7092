/*
 * Checks when a rule acts, on whom, and when it and its parts are freed. Some tests call a TRule's
 * Execute directly with a particle and a time; others put rules into a TGroup, move the context's
 * clock, then call UpdateRules and ApplyRules, in that order, because the update takes the elapsed
 * time that the application uses. Changes write to a shared ApplyLog, whose entries name the
 * change, the receiver, the sender and the time in seconds. Counters tell how often a condition
 * was asked or evaluated and how many parts were destroyed.
 */
#include "core/group.h"
#include "core/ruleholder.h"
#include "core/particleboolfunction.h"
#include "support/gamestate.h"
#include "support/probes.h"

#include <gtest/gtest.h>

namespace {

// A selector that offers a fixed list of partners.
class FixedSelector : public TSelector {
public:
    explicit FixedSelector(std::vector<TParticle*> partners, std::unique_ptr<TPairBoolFunction> pair = nullptr,
                           int* destroyed = nullptr)
        : TSelector(std::move(pair)), partners(std::move(partners)), counter(destroyed)
    {
        // Filled at once, because tests that call Execute directly never evaluate the selector
        // first and would otherwise find no partners.
        Fill();
    }
    void Evaluate(const TWorldContext&) override { Fill(); }
    void Deselect() override {}
    bool dead = false;
    bool IsDead(const TWorldContext&) override { return dead; }

private:
    // Clearing first keeps repeated Evaluates from listing a partner twice.
    void Fill()
    {
        llpo.Clear();
        for (auto* p : partners)
            llpo.Push_Back(p);
    }
    // Not owned: the particles are locals of the tests, declared before the rule so that they
    // outlive it.
    std::vector<TParticle*> partners;
    DestroyCounter counter;
};

// Lets only one receiver through.
class OnlyReceiver : public TPairBoolFunction {
public:
    explicit OnlyReceiver(TParticle* r) : r(r) {}
    // Compares addresses and ignores the sender.
    bool Value(TParticle* receiver, TParticle*) override { return receiver == r; }

private:
    TParticle* r;
};

// Removes itself from its rule at its first Evaluate.
class OneShotChange : public TChange {
public:
    bool dead = false;
    // Only marks itself; the rule has to notice and remove the change.
    void Evaluate() override { dead = true; }
    bool IsDead() override { return dead; }
};

using RuleTest = GameStateTest;

} // namespace

TEST_F(RuleTest, RuleWithoutChangesIsDeadAndFreedAtTheNextUpdate)
{
    int freed = 0;
    TGroup m(Context());  // a holder of rules, as any
    // With neither condition fault nor selector to blame, the missing change alone makes the rule
    // dead. AddRule still takes it, and the next update frees it although the clock has not moved.
    m.AddRule(MakeRule(std::make_unique<CountedCondition>(&freed), nullptr));
    EXPECT_TRUE(m.Rules().GetElement(m.Rules().First())->IsDead());
    m.UpdateRules(Context());
    EXPECT_TRUE(m.Rules().Empty());
    EXPECT_EQ(freed, 1);
}

TEST_F(RuleTest, AbsentConditionIsAlwaysTrue)
{
    ApplyLog log;
    TParticle p(Context());
    // The rule puts a condition of its own in place of the null one. Without a selector the
    // particle passed to Execute is itself the receiver, and the log shows no sender.
    TRule rule(nullptr, nullptr, std::make_unique<RecordingChange>(log, "c"));
    ASSERT_NE(rule.Condition(), nullptr);
    EXPECT_FALSE(rule.IsDead());
    rule.Execute(&p, 0.5);
    EXPECT_EQ(log, (ApplyLog{{"c", &p, nullptr, 0.5}}));
}

TEST_F(RuleTest, NoSenderAndNoSelectorDoesNothing)
{
    int asked = 0, freed = 0;
    ApplyLog log;
    // The counters and the log are declared before the rule, since its parts refer to them until
    // they are destroyed.
    TRule rule(std::make_unique<CountedCondition>(&freed, &asked), nullptr,
               std::make_unique<RecordingChange>(log, "c"));
    rule.Execute(nullptr, 0.5);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(RuleTest, NoGameTimeNoRuleAndNoQuestion)
{
    int asked = 0, freed = 0;
    ApplyLog log;
    TParticle p(Context());
    TGroup m(Context());  // a holder of rules, as any
    m.AddRule(MakeRule(std::make_unique<CountedCondition>(&freed, &asked), nullptr,
                       std::make_unique<RecordingChange>(log, "c")));
    // The clock has not moved since the group was made, so the rule is neither applied nor its
    // condition asked.
    m.UpdateRules(Context());
    m.ApplyRules(&p);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(log.empty());

    // 20 ms on the clock reach the change as 0.02 seconds.
    Context().clock += 20;
    m.UpdateRules(Context());
    m.ApplyRules(&p);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(log, (ApplyLog{{"c", &p, nullptr, 0.02}}));
}

TEST_F(RuleTest, AllChangesActOnOnePartnerBeforeTheNext)
{
    ApplyLog log;
    TParticle sender(Context()), a(Context()), b(Context());
    // The null slots between the changes are passed over and do not end the list: the third and
    // fifth still act.
    TRule rule(nullptr, std::make_unique<FixedSelector>(std::vector<TParticle*>{&a, &sender, &b}),
               std::make_unique<RecordingChange>(log, "ch1"), nullptr,
               std::make_unique<RecordingChange>(log, "ch3"), nullptr,
               std::make_unique<RecordingChange>(log, "ch5"));
    rule.Execute(&sender, 0.25);
    // The sender itself is passed over as a partner.
    EXPECT_EQ(log, (ApplyLog{{"ch1", &a, &sender, 0.25},
                             {"ch3", &a, &sender, 0.25},
                             {"ch5", &a, &sender, 0.25},
                             {"ch1", &b, &sender, 0.25},
                             {"ch3", &b, &sender, 0.25},
                             {"ch5", &b, &sender, 0.25}}));
}

TEST_F(RuleTest, PairPredicateFiltersPartners)
{
    ApplyLog log;
    TParticle sender(Context()), a(Context()), b(Context());
    TRule rule(nullptr, std::make_unique<FixedSelector>(std::vector<TParticle*>{&a, &b}, std::make_unique<OnlyReceiver>(&b)),
               std::make_unique<RecordingChange>(log, "c"));
    rule.Execute(&sender, 0.1);
    EXPECT_EQ(log, (ApplyLog{{"c", &b, &sender, 0.1}}));
}

TEST_F(RuleTest, ExpiredTimeLimitIsFreedWithoutAnotherEvaluate)
{
    int freed = 0;
    ApplyLog log;
    TParticle p(Context());
    TGroup m(Context());  // a holder of rules, as any
    // The time limit has no counter, so the second change, freed along with the rule, shows that
    // the rule is gone.
    m.AddRule(MakeRule(std::make_unique<TBoolForMs>(10, Context().clock), nullptr, std::make_unique<RecordingChange>(log, "c"),
                       std::make_unique<CountedChange>(&freed)));
    // A limit of 10 ms still holds at 10, so 11 is the first whole millisecond at which it is
    // over.
    Context().clock += 11;
    m.UpdateRules(Context());
    m.ApplyRules(&p);
    EXPECT_TRUE(m.Rules().Empty());
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(RuleTest, RuleThatLosesItsLastChangeIsFreedInTheSameUpdate)
{
    TGroup m(Context());  // a holder of rules, as any
    // The rule is alive when the update begins and loses its change during it, so deadness must be
    // looked at again after the changes are evaluated.
    m.AddRule(MakeRule(nullptr, nullptr, std::make_unique<OneShotChange>()));
    m.UpdateRules(Context());
    EXPECT_TRUE(m.Rules().Empty());
}

TEST_F(RuleTest, RuleAddedBetweenUpdatesRunsBeforeItsFirstEvaluate)
{
    int evaluated = 0, freed = 0;
    ApplyLog log;
    TParticle p(Context());
    TGroup m(Context());  // a holder of rules, as any
    // Gives the group elapsed time before the rule arrives; without it ApplyRules would do nothing
    // and the log would stay empty.
    Context().clock += 10;
    m.UpdateRules(Context());
    m.AddRule(MakeRule(std::make_unique<CountedCondition>(&freed, nullptr, &evaluated), nullptr,
                       std::make_unique<RecordingChange>(log, "late")));
    m.ApplyRules(&p);
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RuleTest, DeadSelectorKillsItsRule)
{
    TParticle a(Context());
    auto sel = std::make_unique<FixedSelector>(std::vector<TParticle*>{&a});
    // The rule takes over the selector, so this plain pointer is the only way left to reach its
    // flag, and it is valid only while the rule keeps the selector.
    FixedSelector* s = sel.get();
    TRule rule(nullptr, std::move(sel), std::make_unique<TChange>());
    EXPECT_FALSE(rule.IsDead());
    s->dead = true;
    // The change never dies here, so the selector alone must bring the rule down.
    rule.Update(Context(), true);  // its holder's next update
    EXPECT_TRUE(rule.IsDead());
}

TEST_F(RuleTest, DestroyingAManagerFreesEveryPartOnce)
{
    int conditions = 0, selectors = 0, pairs = 0, changes = 0;
    {
        // The inner scope destroys the group before the counts are read. Two rules with one
        // condition, selector and pair and two changes each give 2, 2, 2 and 4; a part freed twice
        // would count higher.
        TGroup m(Context());  // a holder of rules, as any
        for (int i = 0; i < 2; ++i) {
            m.AddRule(MakeRule(std::make_unique<CountedCondition>(&conditions),
                               std::make_unique<FixedSelector>(std::vector<TParticle*>{},
                                                               std::make_unique<CountedPair>(&pairs), &selectors),
                               std::make_unique<CountedChange>(&changes), std::make_unique<CountedChange>(&changes)));
        }
        // A null rule is ignored and takes no place in the list.
        m.AddRule(nullptr);
        EXPECT_EQ(m.Rules().Size(), 2);
    }
    EXPECT_EQ(conditions, 2);
    EXPECT_EQ(selectors, 2);
    EXPECT_EQ(pairs, 2);
    EXPECT_EQ(changes, 4);
}
