#pragma once
// Tells a key's repeats from its presses when the platform repeats a held
// key as a release and a press.
//
// X11 repeats a held key as a release and a press stamped with the same
// time. Qt marks such a pair as a repeat only when the press has already
// reached it as it reads the release; when the press comes a moment later,
// both arrive unmarked, as if the player had let go and pressed again. No
// one lets go of a key and presses it again within the same millisecond, so
// a press stamped with the time of the key's last release is a repeat,
// marked or not.

#include <array>
#include <cstdint>

class TKeyRepeats {
public:
    // The key went up at time (the platform's milliseconds; 0 when unknown).
    void Released(std::int32_t key, std::uint64_t time);
    // Whether a press of the key at time is the repeat that follows its
    // last release. A press of unknown time never is.
    bool IsRepeat(std::int32_t key, std::uint64_t time) const;

private:
    std::array<std::uint64_t, 257> released_at{};  // by key code; 0: none known
};
