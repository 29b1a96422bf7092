/*
 * Checks the counting of wins towards a match, first by calling Won directly, then by playing
 * games to their end and reading the popup and the side panel. The match outlives the single game:
 * StartGame keeps its target and its counts, which lets a test set them before Win.
 */
#include "game/match.h"

#include "app/desktop/endmessage.h"
#include "support/recordingcanvas.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

namespace {

class MatchTest : public WorldTest {
protected:
    // A new game that the player wins: the others fall, and the next tick
    // announces it.
    void Win(std::int32_t winner)
    {
        StartGame();
        for (std::int32_t i = 0; i < 4; ++i)
            if (i != winner)
                Game().Player(i)->KillMe();
        // The first tick records the deaths, the second announces the winner and counts the win.
        Tick();
        Tick();
    }
};

} // namespace

TEST_F(MatchTest, WinsAreCountedAndTheFirstToNTakesTheMatch)
{
    Game().match.first_to = 2;
    EXPECT_FALSE(Game().match.Won(1));
    EXPECT_EQ(Game().match.wins, (std::array<std::int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(MatchStanding(Game().match, loop->Options(), 1, false), "Wins: Ruby 0, Jade 1, Cobalt 0, Amber 0 (first to 2).");
    EXPECT_FALSE(Game().match.Won(3));
    // The second win reaches the target and clears all the counts, player 3's single win included.
    EXPECT_TRUE(Game().match.Won(1));
    EXPECT_EQ(Game().match.wins, (std::array<std::int32_t, 4>{}));  // a new match
    // The last argument says the match was just won, which the cleared counts can no longer show.
    EXPECT_EQ(MatchStanding(Game().match, loop->Options(), 1, true), "Jade wins the match, the first to 2 wins! A new match begins.");

    Game().match.first_to = 0;  // no match: wins are still counted
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Game().match.Won(0));
    EXPECT_EQ(Game().match.wins[0], 5);
    EXPECT_EQ(MatchStanding(Game().match, loop->Options(), 0, false), "");
}

TEST_F(MatchTest, AWonGameCountsShowsInThePanelAndEndsTheMatch)
{
    Game().match.first_to = 2;
    // One win short, so the next game decides the match.
    Game().match.wins = {0, 0, 1, 0};
    Win(2);
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_NE(host.popups[0].find("Cobalt wins the match, the first to 2 wins!"), std::string::npos);
    EXPECT_EQ(Game().match.wins, (std::array<std::int32_t, 4>{}));

    Win(0);
    ASSERT_EQ(host.popups.size(), 2u);
    EXPECT_NE(host.popups[1].find("Wins: Ruby 1, Jade 0, Cobalt 0, Amber 0 (first to 2)."), std::string::npos);
    StartGame();
    RecordingCanvas panel(192, 382), arena;
    Redraw(Game(), panel, arena);
    bool shown = false;
    // The wins text of row 0, which starts at the panel's top.
    for (const Figure& f : panel.figures)
        shown |= f.kind == "text" && f.y1 == 65 && f.text == "Wins: 1";
    EXPECT_TRUE(shown);
}

TEST_F(MatchTest, WithoutAMatchTheWinnerMessageIsAsEver)
{
    Win(3);
    ASSERT_EQ(host.popups.size(), 1u);
    // The whole message is compared, so an added standing would fail here.
    EXPECT_EQ(host.popups[0], WinnerMessage("Amber"));
    EXPECT_EQ(Game().match.wins[3], 1);
}
