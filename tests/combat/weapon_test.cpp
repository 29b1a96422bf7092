/*
 * Checks how InitWeapons builds the weapon table from weapons.txt in the test's temporary folder.
 * Each load lays down the four built-in records first and then writes the file's values over them
 * one at a time, so a load that fails halfway leaves a mix of both. The file's count sets in_play,
 * while the records beyond it keep their built-in values. A missing or blank file is no error: the
 * function returns a note, which those tests read directly, while the others go through Read to
 * get an error's text.
 */
#include "game/weapon.h"
#include "formats/weaponsfile.h"

#include "formats/textfile.h"
#include "support/fileerror.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

// Found by lookup from the containers and the printer: TWeapon lives in the
// global namespace.
static auto Fields(const TWeapon& w)
{
    // Comparison goes through this tuple, so a field added to TWeapon has to be added here, and to
    // PrintTo, or a difference in it goes unnoticed.
    return std::tie(w.name, w.event_kind, w.event_power, w.velocity, w.recoil, w.duration, w.bullet_color,
                    w.reload);
}

static bool operator==(const TWeapon& a, const TWeapon& b)
{
    // Doubles are compared exactly. That works because a number read from the file has to give the
    // same double as the literal in the test.
    return Fields(a) == Fields(b);
}

static void PrintTo(const TWeapon& w, std::ostream* os)
{
    *os << '{' << w.name << ", " << w.event_kind << ", " << w.event_power << ", " << w.velocity << ", "
        << w.recoil << ", " << w.duration << ", " << w.bullet_color << ", " << w.reload << '}';
}

namespace {

// The expected table is written out here and not taken from the game, so a change to a built-in
// weapon has to be repeated here and in the shipped file.
const std::vector<TWeapon> BUILT_IN = {
    {"Gun", 1, 5, 300.0, 10.0, 0.7, 255, 0.06},
    {"Rifle", 1, 30, 1000.0, 100.0, 1.0, 65280, 1.0},
    {"Gravity gun", 2, 0, 40.0, 250.0, 2.0, 0, 2.0},
    {"Obstacle gun", 3, 40, 1000.0, 500.0, 0.2, 16711680, 2.0},
};

class WeaponTest : public TempDirTest {
protected:
    // The first four records, which are all that ever exist.
    std::vector<TWeapon> Table() const
    {
        std::vector<TWeapon> out;
        // A table that is too short is padded with "(absent)" records, so it shows up as a
        // readable mismatch and not as a read past the end.
        for (std::size_t i = 0; i < 4; ++i)
            out.push_back(i < table.records.size() ? table.records[i] : TWeapon{"(absent)"});
        return out;
    }

    std::string Read()
    {
        // Gives an empty string for a load that succeeds and the error's text for one that fails.
        return FileErrorOf([this] { return InitWeapons(table); });
    }

    TWeaponTable table;
};

// A file of count 2 whose values differ from every built-in one.
const std::string TWO_WEAPONS = "2\n"
                                "Blaster\n2\n7\n123.5\n4.25\n1.5\n16776960\n0.5\n"
                                "Cannon\n3\n0\n-8\n0\n3\n1\n9.75\n";

// What every error of the file ends with.
const std::string kWayBack = ". Fix the file, or delete it to play with the built-in weapons.";

} // namespace

TEST_F(WeaponTest, WithoutAFileTheBuiltInWeaponsPlayAndANoteSaysSo)
{
    EXPECT_EQ(InitWeapons(table), "weapons.txt was not found: the game plays with its built-in weapons (Gun, Rifle, "
                                  "Gravity gun and Obstacle gun).");
    EXPECT_EQ(table.in_play, 4);
    EXPECT_EQ(Table(), BUILT_IN);
}

TEST_F(WeaponTest, AnEmptyFilePlaysTheBuiltInWeaponsAndANoteSaysSo)
{
    // Spaces, tabs and line ends alone count as empty, just like a file of no bytes.
    for (const std::string blank : {"", "\r\n \n\t\r"}) {
        WriteFile("weapons.txt", blank);
        EXPECT_EQ(InitWeapons(table), "weapons.txt is empty: the game plays with its built-in weapons (Gun, Rifle, "
                                      "Gravity gun and Obstacle gun).");
        EXPECT_EQ(table.in_play, 4);
        EXPECT_EQ(Table(), BUILT_IN);
    }
}

TEST_F(WeaponTest, TheShippedFileHoldsTheBuiltInTable)
{
    // Loading the real file keeps it in step with the built-in table: an edit to only one of them
    // fails here.
    std::filesystem::copy_file(ShippedDataFolder() / "weapons.txt", "weapons.txt");
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(table.in_play, 4);
    EXPECT_EQ(Table(), BUILT_IN);
}

TEST_F(WeaponTest, ACountOfTwoReplacesTheFirstTwoWeapons)
{
    WriteFile("weapons.txt", TWO_WEAPONS);
    EXPECT_EQ(Read(), "");
    // Only two weapons are in play, but records 2 and 3 stay in the table with their built-in
    // values.
    EXPECT_EQ(table.in_play, 2);
    EXPECT_EQ(Table(), (std::vector<TWeapon>{{"Blaster", 2, 7, 123.5, 4.25, 1.5, 16776960, 0.5},
                                             {"Cannon", 3, 0, -8.0, 0.0, 3.0, 1, 9.75},
                                             BUILT_IN[2],
                                             BUILT_IN[3]}));
}

TEST_F(WeaponTest, RemarksBlankLinesAndLeadingBlanksInNamesAreRead)
{
    // A number ends at the first blank and the rest of its line is a remark. Blank lines before a
    // number are skipped. A name is the whole line without its line end, so the blanks around
    // "Twin gun" stay.
    WriteFile("weapons.txt", "1 weapon only\r\n"
                             "  Twin gun \r\n"
                             "\r\n\t1 explosion\r\n"
                             "5\tpower\r\n"
                             "  300.0  muzzle speed\r\n"
                             "10 recoil\r\n"
                             "0.7\r\n"
                             "255 red\r\n"
                             "0.06 and anything after the last record is not read\r\n"
                             "not a number\r\n");
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(table.in_play, 1);
    EXPECT_EQ(Table(), (std::vector<TWeapon>{{"  Twin gun ", 1, 5, 300.0, 10.0, 0.7, 255, 0.06},
                                             BUILT_IN[1],
                                             BUILT_IN[2],
                                             BUILT_IN[3]}));
}

TEST_F(WeaponTest, AnErrorLeavesWhatWasReadBeforeIt)
{
    const struct {
        std::string contents;
        std::string message;
        // The value of in_play after the error. A rejected count leaves the built-in 4, but an
        // accepted count stays even if its records turn out to be bad or incomplete.
        std::int32_t size;
        // Values read before the error stay and the rest are built-in. In the first case kind 2
        // and power 7 are taken, "123,5" is refused, and the speed stays at the gun's 300.
        std::vector<TWeapon> table;
    } cases[] = {
        {"2\nBlaster\n2\n7\n123,5\n", "weapons.txt, line 5: \"123,5\" is not a number", 2,
         {{"Blaster", 2, 7, 300.0, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {"two\nBlaster\n", "weapons.txt, line 1: \"two\" is not a number", 4, BUILT_IN},
        {"0\n", "weapons.txt, line 1: the weapon count must be 1 to 4", 4, BUILT_IN},
        {"\n\n5 weapons\nBlaster\n2\n", "weapons.txt, line 3: the weapon count must be 1 to 4", 4, BUILT_IN},
        {"-1\n", "weapons.txt, line 1: the weapon count must be 1 to 4", 4, BUILT_IN},
        // Values out of their range replace nothing.
        {"1\nBlaster\n1\n100000\n", "weapons.txt, line 4: weapon 1's event power must be 0 to 1500", 1,
         {{"Blaster", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {"1\nBlaster\n4\n", "weapons.txt, line 3: weapon 1's event kind must be 1 to 3", 1,
         {{"Blaster", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {"1\nBlaster\n1\n5\n1e9\n", "weapons.txt, line 5: weapon 1's muzzle speed must be -10000 to 10000 pixels per second", 1,
         {{"Blaster", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {"1\nBlaster\n1\n5\n300\n10\n-0.5\n", "weapons.txt, line 7: weapon 1's flight time must be 0 to 10 seconds", 1,
         {{"Blaster", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {"1\nBlaster\n1\n5\n300\n10\n0.7\n16777216\n", "weapons.txt, line 8: weapon 1's colour must be 0 to 16777215", 1,
         {{"Blaster", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {"1\nBlaster\n1\n5\n300\n10\n0.7\n255\n-1\n", "weapons.txt, line 9: weapon 1's reload time must be 0 to 60 seconds", 1,
         {{"Blaster", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {TWO_WEAPONS.substr(0, TWO_WEAPONS.find("Cannon")),
         "weapons.txt, line 10: weapon 2 of 2 is incomplete: the file ends before its name", 2,
         {{"Blaster", 2, 7, 123.5, 4.25, 1.5, 16776960, 0.5}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
        {"3\nBlaster\n2\n7\n123.5\n\n\n",
         "weapons.txt, line 8: weapon 1 of 3 is incomplete: the file ends before its recoil", 3,
         {{"Blaster", 2, 7, 123.5, 10.0, 0.7, 255, 0.06}, BUILT_IN[1], BUILT_IN[2], BUILT_IN[3]}},
    };
    for (const auto& c : cases) {
        // All cases load into the same table, so they also check that nothing carries over: the
        // second case expects the full built-in table and a count of 4 after the first left
        // "Blaster" and 2.
        WriteFile("weapons.txt", c.contents);
        EXPECT_EQ(Read(), c.message + kWayBack);
        EXPECT_EQ(table.in_play, c.size) << c.message;
        EXPECT_EQ(Table(), c.table) << c.message;
    }
}

TEST_F(WeaponTest, EveryWorldStartsFromTheBuiltInTableAgain)
{
    WriteFile("weapons.txt", TWO_WEAPONS);
    EXPECT_EQ(Read(), "");
    // Emptying the records shows that the next load puts all four back itself and does not depend
    // on what an earlier load left.
    table.records.clear();
    EXPECT_EQ(Table(), std::vector<TWeapon>(4, TWeapon{"(absent)"}));
    WriteFile("weapons.txt", "1\nBlaster\n1\n5\nfast\n");
    // This load fails at the speed, so it leaves a half-replaced first record and a count of 1 for
    // the last load to undo.
    EXPECT_NE(Read(), "");
    table.records.clear();
    std::filesystem::remove("weapons.txt");
    // The text here is the note about the missing file, not an error.
    EXPECT_NE(InitWeapons(table), "");
    EXPECT_EQ(table.in_play, 4);
    EXPECT_EQ(Table(), BUILT_IN);
}
