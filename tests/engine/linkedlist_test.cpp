/*
 * Exercises a doubly linked list of ints by filling it, changing it and reading it back from both
 * ends. Most checks compare a forward and a backward walk, because a change that mends just one of
 * a node's two links shows in only one direction. The list is also walked while it grows, and its
 * nodes are followed through a clear and a refill.
 */
#include "core/linkedlist.h"

#include <gtest/gtest.h>

#include <vector>

using IntList = TLinkedList<TListElement<int>, int>;

namespace {

// Plus moves the pointer it is given and leaves it null past the tail, which ends the loop.
std::vector<int> Forward(const IntList& l)
{
    std::vector<int> out;
    for (auto* p = l.B(); p; IntList::Plus(p))
        out.push_back(IntList::GetElement(p));
    return out;
}

// Follows the backward links alone, so it can reveal damage that Forward does not see.
std::vector<int> Backward(const IntList& l)
{
    std::vector<int> out;
    for (auto* p = l.Last(); p; IntList::Minus(p))
        out.push_back(IntList::GetElement(p));
    return out;
}

void Fill(IntList& l, std::initializer_list<int> values)
{
    for (int v : values)
        l.Push_Back(v);
}

} // namespace

TEST(LinkedList, PushBackKeepsOrderAndBothLinks)
{
    IntList l;
    EXPECT_TRUE(l.Empty());
    Fill(l, {1, 2, 3});
    EXPECT_EQ(l.Size(), 3);
    EXPECT_EQ(Forward(l), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Backward(l), (std::vector<int>{3, 2, 1}));
}

// Popping an empty list and erasing a null node are allowed and do nothing.
TEST(LinkedList, PopAndEraseOnNothingChangeNothing)
{
    IntList l;
    l.Pop_Front();
    l.Pop_Back();
    l.Erase(nullptr);
    EXPECT_TRUE(l.Empty());
    EXPECT_EQ(l.B(), nullptr);
    EXPECT_EQ(l.Last(), nullptr);
}

TEST(LinkedList, PopFrontAndBack)
{
    IntList l;
    Fill(l, {1, 2, 3});
    l.Pop_Front();
    EXPECT_EQ(Forward(l), (std::vector<int>{2, 3}));
    l.Pop_Back();
    EXPECT_EQ(Forward(l), (std::vector<int>{2}));
    EXPECT_EQ(Backward(l), (std::vector<int>{2}));
    l.Pop_Back();
    EXPECT_EQ(l.B(), nullptr);
    EXPECT_EQ(l.Last(), nullptr);
    EXPECT_EQ(l.Size(), 0);
}

TEST(LinkedList, EraseHeadMiddleTailAndOnly)
{
    struct Case {
        int erase_index;
        std::vector<int> left;
    } cases[] = {{0, {2, 3}}, {1, {1, 3}}, {2, {1, 2}}};
    // Each case starts from a new list of 1, 2, 3; index 1 steps once to the node holding 2 and
    // leaves 1, 3.
    for (const auto& c : cases) {
        IntList l;
        Fill(l, {1, 2, 3});
        auto* p = l.B();
        for (int i = 0; i < c.erase_index; ++i)
            IntList::Plus(p);
        l.Erase(p);
        EXPECT_EQ(l.Size(), 2);
        EXPECT_EQ(Forward(l), c.left);
        EXPECT_EQ(Backward(l), std::vector<int>(c.left.rbegin(), c.left.rend()));
    }

    // Erasing the sole node must reset both ends, as it is head and tail at once.
    IntList only;
    only.Push_Back(9);
    only.Erase(only.B());
    EXPECT_TRUE(only.Empty());
    EXPECT_EQ(only.B(), nullptr);
    EXPECT_EQ(only.Last(), nullptr);
}

TEST(LinkedList, PlusAndMinusAtTheEnds)
{
    IntList l;
    Fill(l, {1, 2});
    auto* tail = l.Last();
    // The return value tells whether there was a node to step from, not whether one was reached:
    // leaving the tail gives true and a null pointer, and a step from null gives false.
    EXPECT_TRUE(IntList::Plus(tail));
    EXPECT_EQ(tail, nullptr);
    EXPECT_FALSE(IntList::Plus(tail));
    auto* head = l.B();
    EXPECT_TRUE(IntList::Minus(head));
    EXPECT_EQ(head, nullptr);
    EXPECT_FALSE(IntList::Minus(head));
}

TEST(LinkedList, ValuesAppendedDuringAWalkAreReached)
{
    IntList l;
    Fill(l, {1, 2});
    std::vector<int> seen;
    // 1 appends 3, 2 appends 4 and 3 appends 5, while 4 and 5 append nothing. The walk must read
    // the next link after the body has run, or the values added at the tail would be missed.
    for (auto* p = l.B(); p; IntList::Plus(p)) {
        const int v = IntList::GetElement(p);
        seen.push_back(v);
        if (v < 4)
            l.Push_Back(v + 2);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(LinkedList, ClearedNodesAreReusedByLaterAppends)
{
    IntList l;
    Fill(l, {1, 2, 3});
    std::vector<const void*> before;
    for (auto* p = l.B(); p; IntList::Plus(p))
        before.push_back(p);
    l.Clear();
    EXPECT_TRUE(l.Empty());
    Fill(l, {4, 5, 6});
    std::vector<const void*> after;
    for (auto* p = l.B(); p; IntList::Plus(p))
        after.push_back(p);
    // Sorted because the order in which nodes are reused is left open; what must match is the set
    // of addresses.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    EXPECT_EQ(Forward(l), (std::vector<int>{4, 5, 6}));
}
