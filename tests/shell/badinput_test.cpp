// Every kind of bad file the game may meet, as one table: each ends in a
// value or in a message naming the file and the line, the game stays
// usable, and "options.txt" is never left empty, partial or lost.

#include "formats/textfile.h"
#include "support/fileerror.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const std::string kGarbage = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x01", 18);
// Five million bytes without a line end: a message that quoted the whole line would break the
// length limit checked in the test below.
const std::string kEndless(5'000'000, 'x');

// What the game goes on with: the game, the players' options and keys.
struct TPlayed {
    // References, not copies: a TPlayed is built for one call of a check and must not be kept
    // after it.
    const TGameState& game;
    const TPlayerOptions& options;
    const TKeyBindings& keys;
};

// One row of the table. The file's state comes from directory and bytes together: no bytes means
// missing, an empty string means a file of zero length. A check may stand beside an error as well;
// it then tells what the game goes on with after the message.
struct BadInput {
    std::string file;
    std::string what;
    std::optional<std::string> bytes;  // absent: the file is missing
    // Looked at before bytes, which is ignored when this is set.
    bool directory = false;
    std::string error;                  // the message's start; empty: the file reads
    // What a file that reads must give: the players' options and keys.
    std::function<void(const TPlayed&)> check = {};
};

std::string Shipped(const std::string& name)
{
    // Binary mode keeps each CR, so the line ends of the rows are the ones the table puts there.
    std::ifstream in(ShippedDataFolder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text with every line end (CR LF, LF or a lone CR) made `eol`.
std::string WithLineEnds(const std::string& text, const std::string& eol)
{
    // A CR followed by LF counts as one line end, so the LF is skipped: "a\r\nb\rc" with "\n"
    // becomes "a\nb\nc", without an empty line after a.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += eol;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The first k lines of the text, each with its line end.
std::string FirstLines(const std::string& text, int k)
{
    // Holds the position just after the last line taken: for "ab\ncd\n" and k = 1 it becomes 3,
    // which gives "ab\n". The text must have at least k line feeds, since a failed find plus 1
    // wraps to 0 and the search would start over.
    std::size_t end = 0;
    for (int i = 0; i < k; ++i)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

int Lines(const std::string& text)
{
    // Counts line feeds, so a last line without one is not counted and the result is always a
    // valid k for FirstLines.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// What the file ends before, after its first k lines.
std::string ControlsCutShort(int k)
{
    const char* actions[] = {"Accelerate", "Turn left", "Turn right", "Fire", "Change weapon"};
    // A block's missing remark line reads as empty: the next block is due.
    const int player = k / 6 + (k % 6 == 5 ? 1 : 0);
    const int action = k % 6 == 5 ? 0 : k % 6;
    return "controls.txt, line " + std::to_string(k + 1) + ": the file ends before player " +
           std::to_string(player + 1) + "'s \"" + actions[action] + "\" key";
}

std::string OptionsCutShort(int k)
{
    const char* fields[] = {"the name", "\"Speed up\"", "\"Handling\"", "the colour"};
    const int player = k / 4;
    return "options.txt, line " + std::to_string(k + 1) + ": player " + std::to_string(player + 1) +
           "'s options are incomplete: the file ends before " + fields[k % 4] + ". " +
           (player == 3   ? "Player 4 takes"
            : player == 2 ? "Players 3 and 4 take"
                          : "Players " + std::to_string(player + 1) + " to 4 take") +
           " the default options.";
}

std::vector<BadInput> Table()
{
    const std::string weapons = Shipped("weapons.txt");
    const std::string controls = Shipped("controls.txt");
    const std::string options = Shipped("options.txt");
    std::vector<BadInput> t;
    for (const std::string file : {"weapons.txt", "controls.txt", "options.txt"})
        t.push_back({file, "a directory", "", true, file + ": the file cannot be opened (Is a directory)"});
    // The makers below return checks that are called after Table has returned, so these capture by
    // value; a reference to the argument would dangle.
    const auto weapon0 = [](const char* name) {
        return [=](const TPlayed& p) {
            EXPECT_EQ(p.game.weapons.records[0].name, name);
            EXPECT_EQ(p.game.weapons.in_play, 4);
        };
    };
    // Looks at player 1's "Accelerate" key, the first line of the controls file.
    const auto key0 = [](std::uint8_t code) {
        return [=](const TPlayed& p) { EXPECT_EQ(p.keys[0][0], code); };
    };
    const auto name0 = [](std::string name) {
        return [=](const TPlayed& p) { EXPECT_EQ(p.options[0].name, name); };
    };
    // Every player as the game ships them.
    const auto defaults = [](const TPlayed& p) {
        // Comparing the names is enough to tell the defaults from the names used in the rows.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p.options[i].name, DefaultPlayerData(i).name);
    };
    // Each of these is a shipped file without its first line, so a row can put its own first line
    // in front and leave the others as they are.
    const std::string rest_of_weapons = weapons.substr(weapons.find('\n') + 1);
    const std::string rest_of_controls = controls.substr(controls.find('\n') + 1);
    const std::string rest_of_options = options.substr(options.find('\n') + 1);
    const std::string options_after_player_1 = options.substr(FirstLines(options, 4).size());
    const std::string controls_without_remark_1 = FirstLines(controls, 5) + controls.substr(FirstLines(controls, 6).size());
    const std::string weapon_1 = "4\nGun\n1\n5\n300.0\n10.0\n";
    // Starts with a space because it follows the full stop of the message proper.
    const std::string all_defaults = " Players 1 to 4 take the default options.";

    // An expected error is only the start of the message, so some rows stop where the quoted text
    // would go on. The name literals are split after the last escape because "e" is a hex digit
    // and would be taken into it. The single byte \xe9 is not valid UTF-8, so that name is taken
    // as Windows-1252 and must arrive as the two bytes \xc3\xa9.
    t.insert(t.end(), {
        {"weapons.txt", "missing", std::nullopt, false, "", weapon0("Gun")},
        {"weapons.txt", "empty", "", false, "", weapon0("Gun")},
        {"weapons.txt", "binary garbage", kGarbage, false, "weapons.txt, line 1: \"\x89PNG\" is not a number"},
        {"weapons.txt", "one endless line", kEndless, false, "weapons.txt, line 1: \"xxxxxxxxxx"},
        {"weapons.txt", "CR line ends", WithLineEnds(weapons, "\r"), false, "", weapon0("Gun")},
        {"weapons.txt", "LF line ends", WithLineEnds(weapons, "\n"), false, "", weapon0("Gun")},
        {"weapons.txt", "CR LF line ends", WithLineEnds(weapons, "\r\n"), false, "", weapon0("Gun")},
        {"weapons.txt", "a plus sign", "+4\n" + rest_of_weapons, false, "", weapon0("Gun")},
        {"weapons.txt", "a negative count", "-4\n" + rest_of_weapons, false,
         "weapons.txt, line 1: the weapon count must be 1 to 4. Fix the file, or delete it to play with the built-in "
         "weapons."},
        {"weapons.txt", "out of range", "2147483648\n" + rest_of_weapons, false, "weapons.txt, line 1: \"2147483648\" is out of range"},
        {"weapons.txt", "trailing words", "4 weapons follow\n" + rest_of_weapons, false, "", weapon0("Gun")},
        {"weapons.txt", "a non-ASCII name", "4\nFus\xc3\xa9" "e \xf0\x9f\x99\x82\n" + rest_of_weapons.substr(4), false, "",
         weapon0("Fus\xc3\xa9" "e \xf0\x9f\x99\x82")},
        {"weapons.txt", "a Windows-1252 name", "4\nFus\xe9" "e\n" + rest_of_weapons.substr(4), false, "",
         weapon0("Fus\xc3\xa9" "e")},
        {"weapons.txt", "an event power that would freeze the game", "4\nGun\n1\n100000\n", false,
         "weapons.txt, line 4: weapon 1's event power must be 0 to 1500"},
        {"weapons.txt", "a negative flight time", weapon_1 + "-0.7\n", false,
         "weapons.txt, line 7: weapon 1's flight time must be 0 to 10 seconds"},
        {"weapons.txt", "a negative reload time", weapon_1 + "0.7\n255\n-0.06\n", false,
         "weapons.txt, line 9: weapon 1's reload time must be 0 to 60 seconds"},

        {"controls.txt", "missing", std::nullopt, false,
         "controls.txt: the file cannot be opened (No such file or directory). Press Controls, then Save: that writes "
         "the file with the keys shown there."},
        {"controls.txt", "empty", "", false, "controls.txt, line 1: the file ends before player 1's \"Accelerate\" key"},
        {"controls.txt", "binary garbage", kGarbage, false,
         "controls.txt, line 1: player 1's \"Accelerate\" key should be a number, found \"\x89PNG\""},
        {"controls.txt", "one endless line", kEndless, false,
         "controls.txt, line 1: player 1's \"Accelerate\" key should be a number, found \"xxxxxxxxxx"},
        {"controls.txt", "CR line ends", WithLineEnds(controls, "\r"), false, "", key0(87)},
        {"controls.txt", "LF line ends", WithLineEnds(controls, "\n"), false, "", key0(87)},
        {"controls.txt", "CR LF line ends", WithLineEnds(controls, "\r\n"), false, "", key0(87)},
        {"controls.txt", "a plus sign", "+87\n" + rest_of_controls, false, "", key0(87)},
        {"controls.txt", "a minus sign", "-87\n" + rest_of_controls, false,
         "controls.txt, line 1: player 1's \"Accelerate\" key is \"-87\": a key code is 0 to 255"},
        {"controls.txt", "a code past 255", "99999\n" + rest_of_controls, false,
         "controls.txt, line 1: player 1's \"Accelerate\" key is \"99999\": a key code is 0 to 255"},
        {"controls.txt", "out of range", "99999999999\n" + rest_of_controls, false,
         "controls.txt, line 1: player 1's \"Accelerate\" key is \"99999999999\": a key code is 0 to 255"},
        {"controls.txt", "trailing words", "87 and more words\n" + rest_of_controls, false, "", key0(87)},
        {"controls.txt", "a non-ASCII remark", "87\n65\n68\n83\n81\nJoueur \xc3\xa0 gauche\n" + controls.substr(FirstLines(controls, 6).size()),
         false, "", key0(87)},
        {"controls.txt", "a remark line missing", controls_without_remark_1, false,
         "controls.txt, line 11: player 2's \"Change weapon\" key should be a number, found \"Player\" (is a remark line "
         "missing above?)"},

        {"options.txt", "missing (a first start)", std::nullopt, false, "", defaults},
        {"options.txt", "empty", "", false, OptionsCutShort(0), defaults},
        {"options.txt", "binary garbage", kGarbage, false, "options.txt, line 2: \"\\x1A\" is not a number." + all_defaults},
        // The file ends on its only line, which has no line end.
        {"options.txt", "one endless line", kEndless, false,
         "options.txt, line 1: player 1's options are incomplete: the file ends before \"Speed up\"." + all_defaults,
         defaults},
        {"options.txt", "CR line ends", WithLineEnds(options, "\r"), false, "", name0("Ruby")},
        {"options.txt", "LF line ends", WithLineEnds(options, "\n"), false, "", name0("Ruby")},
        {"options.txt", "CR LF line ends", WithLineEnds(options, "\r\n"), false, "", name0("Ruby")},
        {"options.txt", "signs", "Ann\n+500\n-5\n255\n" + options_after_player_1, false, "",
         [](const TPlayed& p) { EXPECT_EQ(p.options[0].turn_rate, -5); }},
        {"options.txt", "out of range", "Ann\n500\n-2147483649\n" + options.substr(FirstLines(options, 3).size()), false,
         "options.txt, line 3: \"-2147483649\" is out of range." + all_defaults, defaults},
        {"options.txt", "trailing words", "Ann\n500 pixels\n5 per second\n255 red\n" + options_after_player_1, false, "",
         [](const TPlayed& p) { EXPECT_EQ(p.options[0].color, 255); }},
        {"options.txt", "a non-ASCII name", "Zo\xc3\xab \xf0\x9f\x99\x82\r\n" + rest_of_options, false, "",
         name0("Zo\xc3\xab \xf0\x9f\x99\x82")},
        {"options.txt", "a Windows-1252 name", "Zo\xeb\r\n" + rest_of_options, false, "",
         [](const TPlayed& p) {
             // The check saves as well as looks: the name is UTF-8 in memory from loading on, and
             // the file must hold the same bytes.
             EXPECT_EQ(p.options[0].name, "Zo\xc3\xab");
             SaveOptions(p.options);  // written back as UTF-8
             std::ifstream saved("options.txt", std::ios::binary);
             std::string first;
             std::getline(saved, first);
             // Saved lines end in CR LF and getline removes only the LF, so the CR is still there.
             EXPECT_EQ(first, "Zo\xc3\xab\r");
         }},
    });

    // Cut short after every line.
    for (int k = 0; k < Lines(weapons); ++k)
        t.push_back({"weapons.txt", "the first " + std::to_string(k) + " lines", FirstLines(weapons, k), false,
                     k == 0 ? "" : "weapons.txt, line " + std::to_string(k + 1) + ": weapon "});
    // Runs up to the whole file, unlike the two other loops, because a controls file without its
    // last remark is still complete.
    for (int k = 0; k <= Lines(controls); ++k) {
        const std::string text = FirstLines(controls, k);
        // The keys of the lines before the cut, and no key after it: the
        // side panel shows what the file gives.
        const auto keys_before_cut = [k](const TPlayed& p) {
            // Whole blocks give five keys each and the lines after them one each: k = 8 gives 5 +
            // 2 = 7, player 1's keys and two of player 2's. A remark adds none, so k = 5 and k = 6
            // both give 5.
            const int given = k / 6 * 5 + std::min(k % 6, 5);
            for (int i = 0; i < 4; ++i)
                for (int a = 0; a < 5; ++a)
                    EXPECT_EQ(p.keys[i][a], i * 5 + a < given ? DefaultControls().keys[i][a] : NO_KEY) << i << a;
        };
        // Three blocks of six lines and player 4's five keys make 23 lines; below that at least
        // one key is missing.
        if (k < 23)
            t.push_back({"controls.txt", "the first " + std::to_string(k) + " lines", text, false, ControlsCutShort(k),
                         keys_before_cut});
        else  // only the last remark line, which may be missing
            t.push_back({"controls.txt", "the first " + std::to_string(k) + " lines", text, false, "",
                         [](const TPlayed& p) { EXPECT_EQ(p.keys[3][4], 13); }});
    }
    for (int k = 0; k < Lines(options); ++k)
        t.push_back({"options.txt", "the first " + std::to_string(k) + " lines", FirstLines(options, k), false,
                     OptionsCutShort(k), [](const TPlayed& p) {
                         // Every cut leaves player 4 incomplete, so this colour must be the
                         // default for each k.
                         EXPECT_EQ(p.options[3].color, DefaultPlayerData(3).color);
                     }});
    return t;
}

// 16 lines, each ending in CR LF: a whole options file.
bool WholeOptionsFile(const std::string& bytes)
{
    // Sixteen lines are four for each of four players. Counting the pairs and the line feeds
    // separately refuses an LF without its CR, and the test of the last two bytes refuses text
    // after the last line end.
    int lines = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    return lines == 16 && bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n" &&
           std::count(bytes.begin(), bytes.end(), '\n') == 16;
}

} // namespace

TEST_F(WorldTest, EveryBadInputEndsInAValueOrAMessageAndTheGameStaysUsable)
{
    // Each row starts from an emptied folder, since a backup or a directory left by the row before
    // could make this one pass or fail wrongly.
    for (const BadInput& c : Table()) {
        SCOPED_TRACE(c.file + ", " + c.what);
        for (const std::string& name : Entries())
            std::filesystem::remove_all(name);
        CopyShippedFiles();
        // The options are loaded while the shipped file is still intact, so the rows for the other
        // files run with good options. Only then is the tested file removed or replaced.
        loop->Options() = {};
        LoadOptions(loop->Options());
        std::filesystem::remove(c.file);
        if (c.directory)
            std::filesystem::create_directories(c.file + "/inside");
        else if (c.bytes)
            WriteFile(c.file, *c.bytes);

        std::string error;
        if (c.file == "options.txt") {
            // Cleared again, or the good values loaded above could pass for values the bad file
            // gave.
            loop->Options() = {};
            error = FileErrorOf([this] { LoadOptions(loop->Options()); });
        } else {
            const std::string before = ReadFile("options.txt");
            // The weapons and controls files are tested through a full start, which must either
            // make a world or give a message, never both.
            error = FileErrorOf([this] { StartGame(); });
            EXPECT_EQ(ReadFile("options.txt"), before);  // a failed Start writes nothing
            EXPECT_EQ(Game().world == nullptr, !error.empty());
            EXPECT_EQ(Game().over, !error.empty());
        }
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
            if (c.check)
                c.check({Game(), loop->Options(), input.Bindings()});
        } else {
            // Only the first 200 bytes are printed on a failure, because the message might hold
            // the endless line.
            EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error.substr(0, 200);
            EXPECT_LT(error.size(), 400u);  // a readable message, whatever the file holds
            if (c.check)
                c.check({Game(), loop->Options(), input.Bindings()});  // what the game goes on with
        }

        // What the player saved survives the next save (Stop writes it).
        const std::string save_error = FileErrorOf([this] { StopLocalGame(*session, loop->Options()); });
        // The one state a save cannot repair: it must fail with a message and leave the directory
        // and its content alone.
        if (c.file == "options.txt" && c.directory) {
            EXPECT_EQ(save_error.rfind("options.txt: the file cannot be written", 0), 0u);
            EXPECT_TRUE(std::filesystem::exists("options.txt/inside"));
            std::filesystem::remove_all("options.txt");
        } else {
            EXPECT_EQ(save_error, "");
            EXPECT_TRUE(WholeOptionsFile(ReadFile("options.txt")));
        }
        // Applies to an options file that was there and was refused. The save has just replaced
        // it, so the backup is the only place where the player's own bytes remain.
        if (c.file == "options.txt" && c.bytes && !c.directory && !error.empty()) {
            EXPECT_EQ(ReadFile("options.txt.bak"), *c.bytes);  // the bad file, kept whole
        }

        // And the game plays on once the file is right again.
        std::filesystem::remove_all(c.file);
        CopyShippedFiles();
        StartGame();
        EXPECT_EQ(Game().world->GetParticleDelList().Size(), 15);
        Tick();
        StopLocalGame(*session, loop->Options());
    }
}
