/*
 * Checks a list of bare pointers whose members say through IsDead when they can go. Evaluate gives
 * the living their turns, Erase unlinks the dead and frees them only if told to, and Update does
 * both. The destructor frees whatever is still listed. Members log their turns and their freeing
 * in two vectors of the fixture, which outlive the lists in the test bodies.
 */
#include "core/deletionlist.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A member that dies on request, records its turns and its freeing.
struct Member {
    int id;
    bool dead = false;
    bool die_when_evaluated = false;
    std::function<void()> on_evaluate;
    std::vector<int>* evaluated;
    // The destructor writes here, so the vector has to outlive the member.
    std::vector<int>* freed;

    Member(int id, std::vector<int>* evaluated, std::vector<int>* freed) : id(id), evaluated(evaluated), freed(freed) {}
    ~Member() { freed->push_back(id); }
    bool IsDead() const { return dead; }
    void Evaluate()
    {
        evaluated->push_back(id);
        if (on_evaluate)
            on_evaluate();
        // Death comes after the callback, so a member is still alive throughout its own turn.
        if (die_when_evaluated)
            dead = true;
    }
};

using MemberList = TDeletionList<Member>;

std::vector<int> Ids(const MemberList& l)
{
    std::vector<int> out;
    // Next moves p on in place. The walk does not skip dead members, so Ids shows them until they
    // are erased.
    for (auto* p = l.First(); p; MemberList::Next(p))
        out.push_back(MemberList::GetElement(p)->id);
    return out;
}

class DeletionListTest : public ::testing::Test {
protected:
    // The caller has to hand the pointer to a list or a unique_ptr, since nothing else frees it.
    Member* Make(int id) { return new Member(id, &evaluated, &freed); }
    std::vector<int> evaluated;
    std::vector<int> freed;
};

} // namespace

TEST_F(DeletionListTest, AddIgnoresAnAbsentMember)
{
    MemberList l;
    l.Add(static_cast<Member*>(nullptr));
    EXPECT_TRUE(l.Empty());
}

TEST_F(DeletionListTest, EraseFalseForgetsTheDeadWithoutFreeingThem)
{
    std::vector<std::unique_ptr<Member>> owner;
    {
        MemberList l;
        for (int i = 1; i <= 3; ++i) {
            owner.emplace_back(Make(i));
            l.Add(owner.back().get());
        }
        owner[1]->dead = true;
        l.Erase(false);
        EXPECT_EQ(Ids(l), (std::vector<int>{1, 3}));
        EXPECT_TRUE(freed.empty());
        // Without this the list's destructor would free members 1 and 3, which owner frees again
        // later.
        l.Clear();  // the others are owned elsewhere too
    }
    EXPECT_TRUE(freed.empty());
}

TEST_F(DeletionListTest, EraseTrueFreesTheDeadAndKeepsTheOrderOfTheLiving)
{
    MemberList l;
    std::vector<Member*> m;
    for (int i = 1; i <= 5; ++i) {
        m.push_back(Make(i));
        l.Add(m.back());
    }
    // The dead stand at the front, in the middle and at the end, so unlinking is tried in each
    // position.
    m[0]->dead = m[2]->dead = m[4]->dead = true;
    l.Erase(true);
    EXPECT_EQ(Ids(l), (std::vector<int>{2, 4}));
    EXPECT_EQ(freed, (std::vector<int>{1, 3, 5}));
}

TEST_F(DeletionListTest, DestroyFreesEveryMemberDeadOrAlive)
{
    {
        MemberList l;
        l.Add(Make(1));
        l.Add(Make(2));
        MemberList::GetElement(l.First())->dead = true;
    }
    EXPECT_EQ(freed, (std::vector<int>{1, 2}));
}

TEST_F(DeletionListTest, EvaluateSkipsTheDeadAndReachesMembersAddedDuringTheWalk)
{
    MemberList l;
    Member* spawner = Make(1);
    Member* dead = Make(2);
    dead->dead = true;
    l.Add(spawner);
    l.Add(dead);
    // The first member's turn appends a third member to the same list.
    spawner->on_evaluate = [&] { l.Add(Make(3)); };
    // Member 3 joins behind the dead one while member 1 has its turn, and the same walk still
    // reaches it.
    l.Evaluate();
    EXPECT_EQ(evaluated, (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(l), (std::vector<int>{1, 2, 3}));
}

TEST_F(DeletionListTest, UpdateFreesMembersThatDieInTheirOwnEvaluate)
{
    MemberList l;
    for (int i = 1; i <= 3; ++i) {
        Member* m = Make(i);
        m->die_when_evaluated = true;
        l.Add(m);
    }
    // The turns come before the erasing, so one call is enough to remove members that die in their
    // own turn.
    l.Update();
    EXPECT_TRUE(l.Empty());
    EXPECT_EQ(evaluated, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(freed, (std::vector<int>{1, 2, 3}));
}
