// Words said below the desktop: filled in one pass, counted in English.

#include "core/words.h"

#include <gtest/gtest.h>

TEST(WordsTest, FillsEachPlaceOnceAndLeavesTheRest)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"%2 before %1", "b before a"},
        {"100 % sure, %1", "100 % sure, a"},
        {"%3 has no fill", "%3 has no fill"},
        {"%1%", "a%"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(FillWords(text, {"a", "b"}), filled) << text;
    // A name that looks like a place stays as it is.
    EXPECT_EQ(FillWords("%1 and %2", {"%2", "Jade"}), "%2 and Jade");
}

TEST(WordsTest, EnglishWritesTheCountOfACountedText)
{
    EXPECT_EQ(SayInEnglish(ZOZO_WORDS_N("T", "first to %n wins, %n"), 3), "first to 3 wins, 3");
    EXPECT_EQ(SayInEnglish(ZOZO_WORDS("T", "100%n"), 3), "100%n");
}
