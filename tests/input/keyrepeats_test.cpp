// Which presses are the platform's repeats of a held key.

#include "playing/keyrepeats.h"

#include <gtest/gtest.h>

TEST(KeyRepeatsTest, APressAtTheTimeOfTheKeysLastReleaseIsARepeat)
{
    struct Case {
        std::int32_t released_key;
        std::uint64_t released_at;
        std::int32_t pressed_key;
        std::uint64_t pressed_at;
        bool repeat;
    };
    const Case cases[] = {
        {81, 1700, 81, 1700, true},   // X11's release + press pair
        {81, 1700, 81, 1740, false},  // let go, then pressed again
        {81, 1700, 83, 1700, false},  // another key
        {81, 0, 81, 0, false},        // times unknown (synthetic events)
        {-1, 1700, -1, 1700, false},  // no key code
        {300, 1700, 300, 1700, false},
    };
    for (const Case& c : cases) {
        TKeyRepeats repeats;
        EXPECT_FALSE(repeats.IsRepeat(c.pressed_key, c.pressed_at));  // nothing released yet
        repeats.Released(c.released_key, c.released_at);
        EXPECT_EQ(repeats.IsRepeat(c.pressed_key, c.pressed_at), c.repeat)
            << c.released_key << " at " << c.released_at << ", " << c.pressed_key << " at " << c.pressed_at;
    }
}

TEST(KeyRepeatsTest, OnlyTheKeysLastReleaseCounts)
{
    TKeyRepeats repeats;
    repeats.Released(81, 1700);
    repeats.Released(83, 1720);  // another key's release leaves Q's alone
    EXPECT_TRUE(repeats.IsRepeat(81, 1700));
    repeats.Released(81, 1740);
    EXPECT_FALSE(repeats.IsRepeat(81, 1700));
    EXPECT_TRUE(repeats.IsRepeat(81, 1740));
}
