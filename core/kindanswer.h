#pragma once
// The last answer to a question about a particle's kind (see
// TBoolFunction::KindOnly), and the collision index it was for. Particles of
// one kind come in runs, so a walk that asks about each particle can take
// the answer for the next one of the same kind from here.

#include <cstdint>

class TKindAnswer {
public:
    void Forget() { known = false; }
    bool Knows(std::int32_t kind) const { return known && kind == known_kind; }
    bool Answer() const { return answer; }
    bool Remember(std::int32_t kind, bool value)
    {
        known = true;
        known_kind = kind;
        answer = value;
        return value;
    }

private:
    bool known = false;
    std::int32_t known_kind = 0;
    bool answer = false;
};
