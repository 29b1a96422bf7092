#pragma once
// The program's text files ("weapons.txt", "options.txt", "controls.txt"):
// one reader with the reading rules they all share, one writer that replaces
// a file in a single step, and the error both raise.
//
// Reading rules: a number skips the blanks, tabs and line ends before it and
// ends at the next blank, tab or line end; a name is the rest of its line,
// as UTF-8 (a line that is not UTF-8 is read as Windows-1252, see
// formats/encoding.h). CR LF, LF and a lone CR each end one line. Past the end
// a name is empty and a number is 0.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A file that cannot be opened, read or written, or holds a bad value. The
// message is meant for the player: it names the file, the line and the text.
class TTextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TNumberParse { OK, NOT_A_NUMBER, OUT_OF_RANGE };

// Whole-number conversion: an optional sign, then decimal digits, nothing
// else, within the signed 32-bit range. value is set only on OK.
TNumberParse ParseInt(std::string_view text, std::int32_t& value);
// An optional sign, digits with an optional decimal point and fraction, an
// optional exponent. No comma, "inf", "nan" or hex: the files are the same
// on every machine.
TNumberParse ParseReal(std::string_view text, double& value);

class TTextFile {
public:
    // Reads the whole file; throws TTextFileError when it is missing, a
    // directory or unreadable.
    explicit TTextFile(std::string file_name);
    // Text already in memory, reported under file_name.
    TTextFile(std::string file_name, std::string contents);

    // The rest of the current line, without its line end, which is passed.
    std::string ReadLine();
    // The next number; the caller skips the rest of its line. Throws
    // TTextFileError when the text is not a number or out of range.
    std::int32_t ReadInt();
    double ReadReal();
    // Passes the rest of the current line and its line end.
    void SkipLine();
    // The next number's text, for a reader that checks it itself: the
    // blanks and line ends before it are passed; empty at the end.
    std::string_view NextToken();

    // Whether the read position has reached the end: a name read here is empty.
    bool Eof() const { return pos >= text.size(); }
    // Skips what a number read would skip and tells whether the end follows:
    // a number read here would be 0 for want of one.
    bool EofBeforeNumber();

    // The line of the read position, from 1.
    std::int32_t LineNumber() const { return line; }
    const std::string& FileName() const { return file_name; }
    // An error about the current line: "<file>, line <n>: <what>".
    TTextFileError Error(const std::string& what) const;
    // A token of the file as an error shows it: in quotes, a long one cut
    // short, control bytes as \xHH.
    static std::string Quoted(std::string_view token);

private:
    void PassLineEnd();
    [[noreturn]] void Fail(TNumberParse why, std::string_view token) const;

    std::string file_name;
    std::string text;
    std::size_t pos = 0;
    std::int32_t line = 1;
};

// Collects the lines of a text file and puts them in place in one step, so
// that a failed save never leaves the previous file damaged.
class TTextFileWriter {
public:
    explicit TTextFileWriter(std::string file_name) : file_name(std::move(file_name)) {}

    // Adds the line and a CR LF line end.
    void WriteLine(std::string_view line);
    // Writes everything to a temporary file in the same folder, syncs it to
    // disk and renames it over the file. On failure throws TTextFileError;
    // the file is then as it was and the temporary file is gone.
    void Commit();

private:
    std::string file_name;
    std::string text;
};
