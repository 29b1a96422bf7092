/*
 * Pins down how the game's text files are read and written: which tokens count as numbers, where
 * lines end, what an error message says and what a save leaves on disk. The first tests call the
 * parsers alone, the next read text held in memory, and the last work on real files in the
 * fixture's folder. The reader is a cursor over the text: ReadInt and ReadReal stop behind their
 * token, so a caller needs SkipLine before the next line can be read, while ReadLine passes the
 * line end itself.
 */
#include "formats/textfile.h"

#include "support/fileerror.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The value counts only when the result is OK; the loops ignore it for the other two.
struct IntCase {
    std::string text;
    TNumberParse result;
    std::int32_t value;
};

struct RealCase {
    std::string text;
    TNumberParse result;
    double value;
};

constexpr auto OK = TNumberParse::OK;
constexpr auto BAD = TNumberParse::NOT_A_NUMBER;
constexpr auto RANGE = TNumberParse::OUT_OF_RANGE;

// Reads the text as the files are read: number after number, each followed
// by skipping the rest of its line.
std::vector<std::int32_t> ReadInts(const std::string& text, int count)
{
    // With a second argument the text comes from memory, and the name serves only for the error
    // messages.
    TTextFile f("test.txt", text);
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i) {
        // A count above the numbers in the text is fine: past the end ReadInt gives 0, so "9" read
        // three times is 9, 0, 0.
        out.push_back(f.ReadInt());
        f.SkipLine();
    }
    return out;
}

std::vector<std::string> ReadNames(const std::string& text, int count)
{
    TTextFile f("test.txt", text);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back(f.ReadLine());
    return out;
}

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}


} // namespace

TEST(ParseIntTest, AcceptsASignAndDigitsWithinThe32BitRangeOnly)
{
    const IntCase cases[] = {
        {"0", OK, 0},
        {"42", OK, 42},
        {"+7", OK, 7},
        {"-5", OK, -5},
        {"007", OK, 7},
        {"2147483647", OK, 2147483647},
        {"-2147483648", OK, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", RANGE, 0},
        {"-2147483649", RANGE, 0},
        {"99999999999", RANGE, 0},
        {"", BAD, 0},
        {"-", BAD, 0},
        {"+-1", BAD, 0},
        {"1.5", BAD, 0},
        {"12abc", BAD, 0},
        {"fast", BAD, 0},
        {"0x10", BAD, 0},
        {"1e3", BAD, 0},
    };
    for (const auto& c : cases) {
        // No case parses to -999, so finding it afterwards proves that a failed parse left the
        // caller's variable alone.
        std::int32_t value = -999;
        EXPECT_EQ(ParseInt(c.text, value), c.result) << '"' << c.text << '"';
        EXPECT_EQ(value, c.result == OK ? c.value : -999) << '"' << c.text << '"';
    }
}

TEST(ParseRealTest, AcceptsDecimalPointAndExponentButNoOtherForm)
{
    // The point needs a digit before it but none after it: "5." reads as 5, ".5" is refused. An
    // exponent without digits is refused too.
    const RealCase cases[] = {
        {"300.0", OK, 300.0},
        {"0.06", OK, 0.06},
        {"5", OK, 5.0},
        {"5.", OK, 5.0},
        {"-2.5", OK, -2.5},
        {"+1.5e2", OK, 150.0},
        {"1E-3", OK, 0.001},
        {"1,5", BAD, 0},
        {"inf", BAD, 0},
        {"nan", BAD, 0},
        {"0x1p3", BAD, 0},
        {"", BAD, 0},
        {".", BAD, 0},
        {".5", BAD, 0},
        {"1e", BAD, 0},
        {"1e+", BAD, 0},
        {"1.2.3", BAD, 0},
        {"2.0s", BAD, 0},
        {"1e999", RANGE, 0},
    };
    for (const auto& c : cases) {
        double value = -999.0;
        EXPECT_EQ(ParseReal(c.text, value), c.result) << '"' << c.text << '"';
        EXPECT_EQ(value, c.result == OK ? c.value : -999.0) << '"' << c.text << '"';
    }
}

TEST(TextFileTest, NumbersSkipWhatPrecedesThemAndIgnoreTheRestOfTheirLine)
{
    // LF, CR and CR LF all end a line, even mixed in one text. Blank lines before a number are
    // passed over, so the 5 behind six line ends is still the first number.
    const struct {
        std::string text;
        std::vector<std::int32_t> numbers;
    } cases[] = {
        {"1\n2\n3\n", {1, 2, 3}},
        {"1\r2\r3\r", {1, 2, 3}},
        {"1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"1\n2\r3\r\n", {1, 2, 3}},
        {" \t 42   remark words\n-7\tmore\n", {42, -7, 0}},
        {"\n\n  \r\n\r\r\n\t\n5\n", {5, 0}},
        // A remark on a line of its own is no number.
        {"1 first\n2\n", {1, 2, 0, 0}},
        {"9", {9, 0, 0}},
        {"", {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInts(c.text, static_cast<int>(c.numbers.size())), c.numbers) << c.text;
}

TEST(TextFileTest, NamesAreWholeLinesTakenLiterally)
{
    // Blanks and tabs belong to the name and an empty line is an empty name. CR LF counts as one
    // end, otherwise "a\r\n\r\nb" would give extra empty names.
    const struct {
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"  two blanks  \r\nnext", {"  two blanks  ", "next", ""}},
        {"a\rb\nc\r\n", {"a", "b", "c", ""}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},
        {"\n\nx", {"", "", "x"}},
        {"Žofia Ďurčová 🚀\n", {"Žofia Ďurčová 🚀", ""}},
        {"tab\there\n", {"tab\there"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNames(c.text, static_cast<int>(c.names.size())), c.names) << c.text;
}

TEST(TextFileTest, NameAfterANumberLineStartsOnTheNextLine)
{
    TTextFile f("test.txt", "2 weapons\r  Gun \r\n 3.5x");
    EXPECT_EQ(f.ReadInt(), 2);
    // Without this the name would be " weapons", the rest of the number's own line.
    f.SkipLine();
    EXPECT_EQ(f.ReadLine(), "  Gun ");
    EXPECT_EQ(f.LineNumber(), 3);
    EXPECT_EQ(FileErrorOf([&] { f.ReadReal(); }), "test.txt, line 3: \"3.5x\" is not a number");
}

TEST(TextFileTest, CountsLinesAndTellsWhereTheEndIs)
{
    TTextFile f("test.txt", "a\r\n\r\r\n\n 7 \n\n");
    EXPECT_EQ(f.ReadLine(), "a");
    EXPECT_EQ(f.LineNumber(), 2);
    EXPECT_FALSE(f.EofBeforeNumber());
    EXPECT_EQ(f.LineNumber(), 5);
    EXPECT_EQ(f.ReadInt(), 7);
    f.SkipLine();
    EXPECT_FALSE(f.Eof());
    EXPECT_TRUE(f.EofBeforeNumber());
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(f.LineNumber(), 7);
    EXPECT_EQ(f.ReadLine(), "");
    EXPECT_EQ(f.ReadReal(), 0.0);
}

class TextFileOnDiskTest : public TempDirTest {};

TEST_F(TextFileOnDiskTest, ReadsTheFileByteForByte)
{
    using namespace std::string_literals;
    // The s suffix keeps the bytes behind the NUL; a plain literal would be cut there when turned
    // into a string.
    const std::string bytes = "  Ďurčová\r\n12 x\r\n\0z\n"s;
    WriteFile("options.txt", bytes);
    TTextFile f("options.txt");
    EXPECT_EQ(f.ReadLine(), "  Ďurčová");
    EXPECT_EQ(f.ReadInt(), 12);
    f.SkipLine();
    EXPECT_EQ(f.ReadLine(), std::string("\0z", 2));
    EXPECT_TRUE(f.Eof());
}

TEST_F(TextFileOnDiskTest, BadValuesNameTheFileTheLineAndTheText)
{
    // A quoted token of more than 40 bytes is cut to at most 37 plus the dots. "xx" and 17
    // two-byte letters make 36 bytes; an 18th would make 38, so the cut falls before it.
    const struct {
        std::string file;
        std::string contents;
        bool real;
        std::string message;
    } cases[] = {
        {"weapons.txt", "1\n2\n5\n300.0\n10.0\nfast\n", true, "weapons.txt, line 6: \"fast\" is not a number"},
        {"options.txt", "500\n5\n99999999999\n", false, "options.txt, line 3: \"99999999999\" is out of range"},
        {"weapons.txt", "\r\n\r\n  1,5 remark\r\n", true, "weapons.txt, line 3: \"1,5\" is not a number"},
        {"controls.txt", "\r\r\r\r38x\r", false, "controls.txt, line 5: \"38x\" is not a number"},
        {"weapons.txt", "1e999\n", true, "weapons.txt, line 1: \"1e999\" is out of range"},
        {"options.txt", "  " + std::string(100, '9') + " remark\n", false,
         "options.txt, line 1: \"" + std::string(37, '9') + "...\" is out of range"},
        // The cut never splits a character.
        {"options.txt", "xx" + Repeat("é", 30) + "\n", false,
         "options.txt, line 1: \"xx" + Repeat("é", 17) + "...\" is not a number"},
        // Control bytes show as escapes; a NUL does not end the message.
        {"options.txt", std::string("12\0x\x1b\x7f\n", 7), false,
         "options.txt, line 1: \"12\\x00x\\x1B\\x7F\" is not a number"},
    };
    for (const auto& c : cases) {
        WriteFile(c.file, c.contents);
        TTextFile f(c.file);
        EXPECT_EQ(FileErrorOf([&] {
                      while (!f.EofBeforeNumber()) {
                          if (c.real)
                              f.ReadReal();
                          else
                              f.ReadInt();
                          f.SkipLine();
                      }
                  }),
                  c.message);
    }
}

TEST_F(TextFileOnDiskTest, AFileThatCannotBeOpenedSaysWhy)
{
    // A directory under the file's name gives a second cause of failure, so the message must carry
    // the system's own reason and not a fixed text.
    std::filesystem::create_directory("weapons.txt");
    EXPECT_EQ(FileErrorOf([] { TTextFile f("controls.txt"); }),
              "controls.txt: the file cannot be opened (No such file or directory)");
    EXPECT_EQ(FileErrorOf([] { TTextFile f("weapons.txt"); }), "weapons.txt: the file cannot be opened (Is a directory)");
}

TEST_F(TextFileOnDiskTest, WriterWritesCrLfLinesAndKeepsTheFilesPermissions)
{
    // Longer than the new text, so that a tail left over from the old contents would show.
    WriteFile("options.txt", "old contents, longer than the new ones\n");
    // A mode that new files seldom get by default, so a save that replaced the file without
    // carrying its permissions over would be noticed.
    ASSERT_EQ(chmod("options.txt", 0640), 0);
    TTextFileWriter w("options.txt");
    w.WriteLine("  Ďurčová ");
    w.WriteLine("");
    w.WriteLine("-5");
    w.Commit();
    EXPECT_EQ(ReadFile("options.txt"), "  Ďurčová \r\n\r\n-5\r\n");
    struct stat st {};
    ASSERT_EQ(stat("options.txt", &st), 0);
    // The mask drops the file type bits, which st_mode holds beside the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A helper file left behind by the save would show up here as a second entry.
    EXPECT_EQ(Entries(), (std::set<std::string>{"options.txt"}));
}
