#pragma once
// A doubly linked list of values that never owns its values.
//
// Walk it with B() and Plus(): the next link is read only when stepping, so
// values appended during a walk are reached by that same walk.
//
// Removed nodes are kept on a spare chain and reused by later appends, so a
// list that is cleared and refilled every tick (a selector's partners, a
// group's particles) stops allocating once it has reached its largest size.

#include <cassert>
#include <cstdint>

class TGroup;
class TParticle;

template <class T>
struct TListElement {
    T value{};
    TListElement* next = nullptr;
    TListElement* previous = nullptr;
};

template <class TNode, class T>
class TLinkedList {
public:
    TLinkedList() = default;
    TLinkedList(const TLinkedList&) = delete;
    TLinkedList& operator=(const TLinkedList&) = delete;
    ~TLinkedList()
    {
        Clear();
        while (spare) {
            TNode* n = spare;
            spare = spare->next;
            delete n;
        }
    }

    void Push_Back(T el)
    {
        TNode* n = NewNode();
        n->value = el;
        n->previous = last;
        n->next = nullptr;
        if (last)
            last->next = n;
        last = n;
        if (!first)
            first = last;
        ++length;
    }

    void Pop_Front()
    {
        if (!first)
            return;
        TNode* n = first;
        first = first->next;
        if (first)
            first->previous = nullptr;
        else
            last = nullptr;
        Recycle(n);
        --length;
    }

    void Pop_Back()
    {
        if (!last)
            return;
        TNode* n = last;
        last = last->previous;
        if (last)
            last->next = nullptr;
        else
            first = nullptr;
        Recycle(n);
        --length;
    }

    // p must be a node of this list; it is not searched for, but a debug
    // build checks that its links agree with the list's.
    void Erase(TNode* p)
    {
        if (!p)
            return;
        assert(p->previous ? p->previous->next == p : first == p);
        assert(p->next ? p->next->previous == p : last == p);
        if (!p->previous) {
            Pop_Front();
        } else if (!p->next) {
            Pop_Back();
        } else {
            p->previous->next = p->next;
            p->next->previous = p->previous;
            Recycle(p);
            --length;
        }
    }

    // Forgets every node; the values are not freed.
    void Clear()
    {
        if (first) {
            last->next = spare;
            spare = first;
        }
        first = nullptr;
        last = nullptr;
        length = 0;
    }

    // Steps p to the next node; false only when p was already absent.
    static bool Plus(TNode*& p)
    {
        if (!p)
            return false;
        p = p->next;
        return true;
    }

    static bool Minus(TNode*& p)
    {
        if (!p)
            return false;
        p = p->previous;
        return true;
    }

    static T GetElement(const TNode* p) { return p->value; }
    TNode* B() const { return first; }
    TNode* Last() const { return last; }
    std::int32_t Size() const { return length; }
    bool Empty() const { return Size() == 0; }

private:
    TNode* NewNode()
    {
        if (!spare)
            return new TNode;
        TNode* n = spare;
        spare = spare->next;
        return n;
    }

    void Recycle(TNode* n)
    {
        n->value = T{};
        n->previous = nullptr;
        n->next = spare;
        spare = n;
    }

    TNode* first = nullptr;
    TNode* last = nullptr;
    std::int32_t length = 0;
    TNode* spare = nullptr;
};

// The engine's bare references are always particles: a selector's partners.
using TLE_POINTER = TListElement<TParticle*>;
using LL_POINTER = TLinkedList<TLE_POINTER, TParticle*>;

using TLE_GROUP = TListElement<TGroup*>;
using LL_GROUP = TLinkedList<TLE_GROUP, TGroup*>;
