#pragma once
// A link to a particle that never outlives it.
//
// Links that the engine keeps across ticks (a blood drop's parent, the target
// of a follow rule) are of this type. The particle knows every link that
// points to it and clears them all when it is freed, so a link is either
// absent or leads to a particle that still exists.

class TParticle;

class TParticleLink {
public:
    TParticleLink() = default;
    explicit TParticleLink(TParticle* p) { Attach(p); }
    TParticleLink(const TParticleLink& other) { Attach(other.target); }
    TParticleLink& operator=(const TParticleLink& other)
    {
        if (this != &other)
            *this = other.target;
        return *this;
    }
    TParticleLink& operator=(TParticle* p)
    {
        Detach();
        Attach(p);
        return *this;
    }
    ~TParticleLink() { Detach(); }

    TParticle* get() const { return target; }
    TParticle* operator->() const { return target; }
    explicit operator bool() const { return target != nullptr; }

private:
    friend class TParticle;

    void Attach(TParticle* p);
    void Detach();

    TParticle* target = nullptr;
    TParticleLink* previous = nullptr;
    TParticleLink* next = nullptr;
};
