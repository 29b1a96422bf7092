#pragma once
// A doubly linked list of values that never owns its values.
//
// Walk it with B() and Plus(): the next link is read only when stepping, so
// values appended during a walk are reached by that same walk.
//
// Removed nodes are kept on a spare chain and reused by later appends, so a
// list that is cleared and refilled every tick (a selector's partners, a
// group's particles) stops allocating once it has reached its largest size.
// The list owns its nodes, which live in blocks (see Grow).

#include <cassert>
#include <cstdint>
#include <memory>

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
    ~TLinkedList() = default;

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
            Grow();
        TNode* n = spare;
        spare = spare->next;
        return n;
    }

    // Nodes come in blocks side by side, each as large as all before it:
    // the walks of every tick follow the links from node to node, and a
    // long list's nodes then share a few cache lines instead of lying
    // between the particles they point to.
    void Grow()
    {
        const std::int32_t count = capacity < kFirstBlock ? kFirstBlock : capacity;
        auto block = std::make_unique<TBlock>();
        block->nodes = std::make_unique<TNode[]>(static_cast<std::size_t>(count));
        for (std::int32_t i = count; i-- > 0;) {
            block->nodes[i].next = spare;
            spare = &block->nodes[i];
        }
        block->older = std::move(blocks);
        blocks = std::move(block);
        capacity += count;
    }

    void Recycle(TNode* n)
    {
        n->value = T{};
        n->previous = nullptr;
        n->next = spare;
        spare = n;
    }

    struct TBlock {
        std::unique_ptr<TNode[]> nodes;
        std::unique_ptr<TBlock> older;
    };
    static constexpr std::int32_t kFirstBlock = 4;

    TNode* first = nullptr;
    TNode* last = nullptr;
    std::int32_t length = 0;
    std::int32_t capacity = 0;  // nodes in all blocks
    TNode* spare = nullptr;
    std::unique_ptr<TBlock> blocks;  // the newest; each owns the one before
};

// The engine's bare references are always particles: a selector's partners.
using TLE_POINTER = TListElement<TParticle*>;
using LL_POINTER = TLinkedList<TLE_POINTER, TParticle*>;

using TLE_GROUP = TListElement<TGroup*>;
using LL_GROUP = TLinkedList<TLE_GROUP, TGroup*>;
