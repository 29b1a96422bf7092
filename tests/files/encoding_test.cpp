#include "formats/encoding.h"

#include <gtest/gtest.h>

TEST(Encoding, OnlyWellFormedUtf8IsUtf8)
{
    struct Case {
        std::string text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"Ruby", true},
        {"Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x99\x82", true},  // 2, 3 and 4 bytes
        {"Zo\xeb", false},                                    // Latin-1
        {"\xc3", false},                                      // cut short
        {"\xc3\x28", false},                                  // no continuation
        {"\xc0\xaf", false},                                  // overlong
        {"\xe0\x80\xaf", false},                              // overlong
        {"\xed\xa0\x80", false},                              // a surrogate
        {"\xf4\x90\x80\x80", false},                          // past U+10FFFF
        {"\x80", false},                                      // a lone continuation
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

TEST(Encoding, WhatIsNotUtf8IsReadAsWindows1252)
{
    EXPECT_EQ(AsUtf8("Zo\xeb"), "Zo\xc3\xab");                            // ë
    EXPECT_EQ(AsUtf8("\x80 \x9f \xa0 \xff"), "\xe2\x82\xac \xc5\xb8 \xc2\xa0 \xc3\xbf");  // € Ÿ nbsp ÿ
    EXPECT_EQ(AsUtf8("\x81"), "\xc2\x81");                                // undefined: the control of that number
    EXPECT_EQ(AsUtf8("Zo\xc3\xab"), "Zo\xc3\xab");                        // UTF-8 stays
    EXPECT_EQ(FromWindows1252("Zo\xc3\xab"), "Zo\xc3\x83\xc2\xab");       // read as 1252 it is two letters
    EXPECT_TRUE(IsUtf8(FromWindows1252(std::string("\x00\x7f\x80\x8d\xfe", 5))));
}
