/*
 * Draws the idle panel into a canvas that records figures instead of painting them, then looks up
 * the texts by their exact position. Each test builds the players' lines from the loop's options,
 * the keys read from the controls file and a list of pad names, and hands them to DrawIdlePanel
 * with the game. Seats are blocks 90 pixels apart, so a seat's line lies at 90 times its index,
 * counted from 0, plus the line's offset in the block.
 */
#include "view/idlepanel.h"

#include "playing/computerplayers.h"
#include "playing/localgame.h"
#include "support/recordingcanvas.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using IdlePanelTest = WorldTest;

namespace {

// The text written at (x, y), "(none)" for none.
std::string TextAt(const RecordingCanvas& panel, std::int32_t x, std::int32_t y)
{
    // The match is exact and the first one drawn wins, so a text moved by one pixel reads as
    // "(none)".
    for (const Figure& f : panel.figures)
        if (f.kind == "text" && f.x1 == x && f.y1 == y)
            return f.text;
    return "(none)";
}

} // namespace

TEST_F(IdlePanelTest, ShowsEachPlayersDiscNameKeysAndPad)
{
    RecordingCanvas panel(192, 382);
    DrawIdlePanel(Game(), panel,
                  IdlePlayers(loop->Options(), ReadControlsFile().controls.keys, {"", "Arcade Pad", "", ""}));
    const auto text_at = [&panel](std::int32_t x, std::int32_t y) { return TextAt(panel, x, y); };
    // The disc in the player's colour with a black outline, as in the arena.
    const Figure disc{"ellipse", 5, 5, 25, 25, 0, loop->Options()[0].color, {}};
    EXPECT_NE(std::find(panel.figures.begin(), panel.figures.end(), disc), panel.figures.end());
    EXPECT_EQ(text_at(35, 5), "Ruby");
    EXPECT_EQ(text_at(5, 30), "Go W   Turn A / D");
    EXPECT_EQ(text_at(5, 47), "Fire S   Weapon Q");
    // The fourth seat's second key line: 90 * 3 + 47 = 317.
    EXPECT_EQ(text_at(5, 90 * 3 + 47), "Fire Down   Weapon Enter");
    EXPECT_EQ(text_at(5, 90 + 64), "Pad: Arcade Pad");
    EXPECT_EQ(text_at(5, 64), "(none)");  // no pad, no line
    // Holds only while the pause line is the last figure drawn.
    EXPECT_EQ(panel.figures.back().text, "Pause: P or Pause");
}

TEST_F(IdlePanelTest, ASeatTheComputerPlaysShowsItsLevelInPlaceOfKeys)
{
    TComputerPlayers bots;
    // Seats 1 and 3, counted from 0, go to the computer; 0 and 2 keep their keys, which the last
    // two checks confirm.
    bots.Seat(Game(), {std::nullopt, TBotLevel::HARD, std::nullopt, TBotLevel::EASY}, 1);
    RecordingCanvas panel(192, 382);
    DrawIdlePanel(Game(), panel,
                  IdlePlayers(loop->Options(), ReadControlsFile().controls.keys, {"", "Arcade Pad", "", ""}));
    EXPECT_EQ(TextAt(panel, 35, 90 + 5), "Jade");
    EXPECT_EQ(TextAt(panel, 5, 90 + 30), "Computer, Hard");
    // The level takes the first key line at offset 30 and the second stays empty, yet the pad line
    // keeps its place at 64.
    EXPECT_EQ(TextAt(panel, 5, 90 + 47), "(none)");  // no keys
    EXPECT_EQ(TextAt(panel, 5, 90 + 64), "Pad: Arcade Pad");
    EXPECT_EQ(TextAt(panel, 5, 270 + 30), "Computer, Easy");
    EXPECT_EQ(TextAt(panel, 5, 30), "Go W   Turn A / D");
    EXPECT_EQ(TextAt(panel, 5, 180 + 47), "Fire K   Weapon U");
}

TEST_F(IdlePanelTest, AFileCutShortShowsEveryKeyItGives)
{
    // Must come before ReadControlsFile, which reads the shortened file.
    WriteFile("controls.txt", ShippedLines("controls.txt", 8));  // player 1's block, player 2's first two keys
    RecordingCanvas panel(192, 382);
    DrawIdlePanel(Game(), panel, IdlePlayers(loop->Options(), ReadControlsFile().controls.keys, {}));
    EXPECT_EQ(TextAt(panel, 5, 30), "Go W   Turn A / D");
    EXPECT_EQ(TextAt(panel, 5, 47), "Fire S   Weapon Q");
    // Go and the left turn are the two keys given; each missing key shows as "?" and its line is
    // still drawn.
    EXPECT_EQ(TextAt(panel, 5, 90 + 30), "Go T   Turn F / ?");
    EXPECT_EQ(TextAt(panel, 5, 90 + 47), "Fire ?   Weapon ?");
    EXPECT_EQ(TextAt(panel, 5, 90 * 3 + 30), "Go ?   Turn ? / ?");
}
