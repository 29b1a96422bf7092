#include "input/controlsfile.h"

#include "files/textfile.h"
#include "input/keynames.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

using ControlsFileTest = TempDirTest;

TEST_F(ControlsFileTest, TheDefaultsAreTheShippedFile)
{
    CopyShippedFiles();
    const TControls shipped = LoadControls();
    const TControls defaults = DefaultControls();
    EXPECT_EQ(shipped.keys, defaults.keys);
    EXPECT_EQ(shipped.remarks, defaults.remarks);
}

TEST_F(ControlsFileTest, SavingKeepsEachRemarkLineAndNamesEachKey)
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += "65\r\n66 my own words\r\n67\r\n68\r\n69\r\nremark of block " + std::to_string(i) + "  \r\n";
    WriteFile("controls.txt", text);
    TControls c = LoadControls();
    c.keys[2][CONTROL_FIRE] = 101;
    SaveControls(c);

    const TControls back = LoadControls();
    EXPECT_EQ(back.keys, c.keys);
    EXPECT_EQ(back.remarks[3], "remark of block 3  ");
    const std::string saved = ReadFile("controls.txt");
    EXPECT_EQ(saved.substr(0, 40), "65   A      accelerate\r\n66   B      turn");
    EXPECT_NE(saved.find("101  Num 5  fire\r\n"), std::string::npos);
    EXPECT_EQ(Entries(), (std::set<std::string>{"controls.txt"}));  // no temporary file left
}

TEST(KeyNames, KeysAreShownByName)
{
    struct Case {
        std::int32_t code;
        const char* name;
        bool usable;
    } cases[] = {{87, "W", true},      {48, "0", true},        {37, "Left", true},  {13, "Enter", true},
                 {101, "Num 5", true}, {112, "F1", true},      {123, "F12", true},  {32, "Space", true},
                 {186, ";", true},     {27, "Escape", false},  {0, "", false},      {255, "", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyName(c.code), c.name) << c.code;
        EXPECT_EQ(UsableKey(c.code), c.usable) << c.code;
    }
    EXPECT_EQ(KeyLabel(255), "[255]");
}
