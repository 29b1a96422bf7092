/*
 * Loads a text file whole into memory and hands it out piece by piece, and saves one through a
 * temporary file. Reading moves one shared position through the text, and the line count rises
 * only where a line end is passed, so an error names the line where reading stands. Number reads
 * go from NextToken through ParseInt or ParseReal, and a bad token ends in Fail, which throws.
 * Saving gathers lines in memory and touches the disk only in Commit, whose steps must keep their
 * order: write, sync, close, rename.
 */
#include "formats/textfile.h"

#include "formats/encoding.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

std::string Reason(int error_number)
{
    return std::generic_category().message(error_number);
}

// Control bytes would not show in a message, and a NUL would end it: they
// are written as \xHH.
std::string Visible(std::string_view text)
{
    // The cast to unsigned matters where char is signed: bytes of 0x80 and up would be negative
    // there, count as below 0x20 and spoil UTF-8 text. Byte 0x1B comes out as the four characters
    // \x1B.
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// A token that runs on for a whole line would drown the message: keep its
// start, cut on a character boundary so UTF-8 stays readable.
std::string Shorten(std::string_view token)
{
    constexpr std::size_t max_length = 40;
    constexpr std::size_t kept = 37;
    if (token.size() <= max_length)
        return Visible(token);
    // The 37 bytes kept and three dots make 40, the longest length shown uncut. If a two-byte
    // character starts at byte 36, token[37] is its second byte (10xxxxxx), so the cut moves back
    // to 36 and drops the character whole. Lengths are counted before Visible, which can lengthen
    // the result.
    std::size_t cut = kept;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80)
        --cut;
    return Visible(token.substr(0, cut)) + "...";
}

// std::from_chars takes a minus sign but not a plus sign.
std::string_view WithoutPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

// Skips a run of digits from i; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i)
{
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i - start;
}

void SkipSign(std::string_view text, std::size_t& i)
{
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
}

// Closes a descriptor on every way out.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd(fd) {}
    ~TFileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return fd; }
    // Closes now, so that an error of close itself can be reported; returns
    // 0 or the error number.
    int Close()
    {
        // The descriptor is forgotten even when close fails, so the destructor cannot close the
        // same number again after it has been given to another file.
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

// The temporary file of a save: removed on every way out unless it has been
// renamed into place.
class TTemporaryFile {
public:
    explicit TTemporaryFile(std::string path) : path(std::move(path)) {}
    ~TTemporaryFile()
    {
        if (!path.empty())
            ::unlink(path.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const std::string& Path() const { return path; }
    void Keep() { path.clear(); }

private:
    std::string path;
};

// A replaced file keeps its permissions; a new one gets the usual ones.
mode_t NewFileMode(const std::string& file_name)
{
    // The mask drops the file type and keeps the permission bits: 0100640 gives 0640.
    struct stat st {};
    if (::stat(file_name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int WriteAll(int fd, std::string_view bytes)
{
    // A write may take fewer bytes than it was given, so the part taken is cut off and the rest
    // offered again. A signal before anything was written is no error. Returns 0 or the error
    // number.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Makes the rename itself survive a power cut. The new file is already in
// place, so a failure here is not worth failing the save for.
void SyncFolder(const std::string& file_name)
{
    // A bare name such as "options.txt" has no parent path; its folder is the current one.
    std::string folder = std::filesystem::path(file_name).parent_path().string();
    if (folder.empty())
        folder = ".";
    const TFileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        (void)::fsync(fd.Get());
}

} // namespace

TNumberParse ParseInt(std::string_view text, std::int32_t& value)
{
    // The shape is checked before the conversion because from_chars would stop at the first bad
    // character and still succeed: "12x" would give 12. SkipSign takes a single sign, so "+-5" is
    // refused here and WithoutPlus cannot turn it into a valid "-5".
    std::size_t i = 0;
    SkipSign(text, i);
    if (SkipDigits(text, i) == 0 || i != text.size())
        return TNumberParse::NOT_A_NUMBER;
    const std::string_view digits = WithoutPlus(text);
    std::int32_t v = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (result.ec == std::errc::result_out_of_range)
        return TNumberParse::OUT_OF_RANGE;
    value = v;
    return TNumberParse::OK;
}

TNumberParse ParseReal(std::string_view text, double& value)
{
    // Walks the grammar by hand, since from_chars would also take "inf" and "nan". A digit must
    // come first and an exponent needs digits of its own: "5." and "1e3" pass, ".5" and "1e" do
    // not. A number of the right shape can still be out of range, as 1e999 is.
    std::size_t i = 0;
    SkipSign(text, i);
    if (SkipDigits(text, i) == 0)
        return TNumberParse::NOT_A_NUMBER;
    if (i < text.size() && text[i] == '.') {
        ++i;
        SkipDigits(text, i);
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        SkipSign(text, i);
        if (SkipDigits(text, i) == 0)
            return TNumberParse::NOT_A_NUMBER;
    }
    if (i != text.size())
        return TNumberParse::NOT_A_NUMBER;
    const std::string_view number = WithoutPlus(text);
    double v = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), v);
    if (result.ec == std::errc::result_out_of_range)
        return TNumberParse::OUT_OF_RANGE;
    value = v;
    return TNumberParse::OK;
}

TTextFile::TTextFile(std::string name) : file_name(std::move(name))
{
    const auto fail = [this](const char* what, int error_number) {
        return TTextFileError(file_name + ": the file cannot be " + what + " (" + Reason(error_number) + ")");
    };
    const TFileDescriptor fd(::open(file_name.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        throw fail("opened", errno);
    // A folder opens like a file here; only reading it would fail.
    struct stat st {};
    if (::fstat(fd.Get(), &st) == 0 && S_ISDIR(st.st_mode))
        throw fail("opened", EISDIR);
    char buffer[4096];
    for (;;) {
        // A read may return less than a full buffer; only 0 means the end. One interrupted by a
        // signal is tried again.
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fail("read", errno);
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

TTextFile::TTextFile(std::string name, std::string contents)
    : file_name(std::move(name)), text(std::move(contents))
{
}

void TTextFile::PassLineEnd()
{
    if (Eof())
        return;
    if (text[pos] == '\r') {
        ++pos;
        if (!Eof() && text[pos] == '\n')
            ++pos;
        ++line;
    } else if (text[pos] == '\n') {
        ++pos;
        ++line;
    }
}

std::string TTextFile::ReadLine()
{
    const std::size_t start = pos;
    while (!Eof() && !IsLineEnd(text[pos]))
        ++pos;
    // Converted line by line, so one line that is not UTF-8 does not change how the others are
    // read.
    std::string result = AsUtf8(std::string_view(text).substr(start, pos - start));
    PassLineEnd();
    return result;
}

void TTextFile::SkipLine()
{
    while (!Eof() && !IsLineEnd(text[pos]))
        ++pos;
    PassLineEnd();
}

bool TTextFile::EofBeforeNumber()
{
    while (!Eof()) {
        if (IsBlank(text[pos]))
            ++pos;
        else if (IsLineEnd(text[pos]))
            PassLineEnd();
        else
            return false;
    }
    return true;
}

// The token is a view into text, which stays unchanged after construction, so it lives as long as
// this object. Reading stops in front of the line end, which leaves the line count on the token's
// own line for an error raised next.
std::string_view TTextFile::NextToken()
{
    EofBeforeNumber();
    const std::size_t start = pos;
    while (!Eof() && !IsBlank(text[pos]) && !IsLineEnd(text[pos]))
        ++pos;
    return std::string_view(text).substr(start, pos - start);
}

std::int32_t TTextFile::ReadInt()
{
    const std::string_view token = NextToken();
    // A token is empty only at the end of the text. A caller that must tell this 0 from a written
    // one asks EofBeforeNumber first.
    if (token.empty())
        return 0;
    std::int32_t value = 0;
    const TNumberParse result = ParseInt(token, value);
    if (result != TNumberParse::OK)
        Fail(result, token);
    return value;
}

double TTextFile::ReadReal()
{
    const std::string_view token = NextToken();
    if (token.empty())
        return 0.0;
    double value = 0.0;
    const TNumberParse result = ParseReal(token, value);
    if (result != TNumberParse::OK)
        Fail(result, token);
    return value;
}

TTextFileError TTextFile::Error(const std::string& what) const
{
    return TTextFileError(file_name + ", line " + std::to_string(line) + ": " + what);
}

std::string TTextFile::Quoted(std::string_view token)
{
    return "\"" + Shorten(token) + "\"";
}

void TTextFile::Fail(TNumberParse why, std::string_view token) const
{
    const std::string quoted = Quoted(token);
    if (why == TNumberParse::OUT_OF_RANGE)
        throw Error(quoted + " is out of range");
    throw Error(quoted + " is not a number");
}

void TTextFileWriter::WriteLine(std::string_view line)
{
    text.append(line);
    text.append("\r\n");
}

void TTextFileWriter::Commit()
{
    const auto fail = [this](int error_number) {
        return TTextFileError(file_name + ": the file cannot be written (" + Reason(error_number) + ")");
    };
    // Taken before the rename, while the old file can still be asked for its permissions.
    const mode_t mode = NewFileMode(file_name);
    // mkostemp writes the name it chose over the X's, so path is copied into temporary only after
    // the call. Sharing the target's folder keeps both names on one file system, which rename
    // needs to replace the file in a single step.
    std::string path = file_name + ".tmp-XXXXXX";
    TFileDescriptor fd(::mkostemp(path.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        throw fail(errno);
    TTemporaryFile temporary(path);
    // mkostemp creates the file for its owner alone, so the wanted mode has to be set explicitly.
    if (::fchmod(fd.Get(), mode) != 0)
        throw fail(errno);
    if (const int e = WriteAll(fd.Get(), text))
        throw fail(e);
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on a file whose contents were never stored.
    if (::fsync(fd.Get()) != 0)
        throw fail(errno);
    // Closed by hand because some file systems report a failed write only here, and the old file
    // is still in place to fall back on.
    if (const int e = fd.Close())
        throw fail(e);
    if (::rename(temporary.Path().c_str(), file_name.c_str()) != 0)
        throw fail(errno);
    // From here the temporary name no longer exists, so nothing is left to remove.
    temporary.Keep();
    SyncFolder(file_name);
}
