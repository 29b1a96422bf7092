#pragma once
// An owning list of members that can die.
//
// Members answer IsDead() and Evaluate(). The list advances the living ones
// and sweeps out the dead ones, freeing them or only forgetting them as the
// caller asks: a particle sits in its group's list and in the particle
// system's list, the group only forgets it and the system frees it.

#include "core/linkedlist.h"

#include <memory>
#include <vector>

template <class T>
class TDeletionList {
public:
    using Node = TListElement<T*>;

    TDeletionList() = default;
    TDeletionList(const TDeletionList&) = delete;
    TDeletionList& operator=(const TDeletionList&) = delete;
    ~TDeletionList() { FreeAll(); }

    // Takes ownership; an absent member is ignored.
    void Add(T* x)
    {
        if (x)
            l.Push_Back(x);
    }
    void Add(std::unique_ptr<T> x) { Add(x.release()); }

    bool Empty() const { return l.Empty(); }
    std::int32_t Size() const { return l.Size(); }

    // Forgets every member without freeing it.
    void Clear() { l.Clear(); }

    // Frees every member, dead or alive, head to tail, and empties the list.
    void FreeAll()
    {
        for (Node* p = l.B(); p; p = p->next)
            delete p->value;
        l.Clear();
    }

    // Advances every living member. The next link is read after the member
    // has run, so members appended meanwhile are reached by the same walk.
    void Evaluate()
    {
        for (Node* p = l.B(); p; l.Plus(p)) {
            T* member = p->value;
            if (!member->IsDead())
                member->Evaluate();
        }
    }

    // Removes every dead member, freeing it when free_them is set. The order
    // of the survivors is kept.
    void Erase(bool free_them)
    {
        Node* p = l.B();
        while (p) {
            Node* cur = p;
            l.Plus(p);
            T* member = cur->value;
            if (!member) {
                l.Erase(cur);
            } else if (member->IsDead()) {
                if (free_them)
                    delete member;
                l.Erase(cur);
            }
        }
    }

    // Removes every dead member without freeing it and appends it to dead,
    // in list order. The order of the survivors is kept.
    void TakeDead(std::vector<T*>& dead)
    {
        Node* p = l.B();
        while (p) {
            Node* cur = p;
            l.Plus(p);
            T* member = cur->value;
            if (!member || member->IsDead()) {
                if (member)
                    dead.push_back(member);
                l.Erase(cur);
            }
        }
    }

    void Update()
    {
        Evaluate();
        Erase(true);
    }

    Node* First() const { return l.B(); }
    static void Next(Node*& iterator) { TLinkedList<Node, T*>::Plus(iterator); }
    static T* GetElement(const Node* p_in_ll) { return p_in_ll->value; }

private:
    TLinkedList<Node, T*> l;
};
