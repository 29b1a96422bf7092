// Any four records (names without line breaks, any 32-bit numbers) saved
// with SaveOptions: the file is exactly sixteen CR LF lines in plain
// decimal, nothing else is left in the folder, and LoadOptions gives the
// numbers back and each name as a file's line reads: the same bytes when
// they are UTF-8, else read as Windows-1252. What was loaded is then saved
// and loaded again unchanged.

#include "fuzzcheck.h"
#include "readingmodel.h"

#include "formats/options.h"
#include "formats/textfile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path folder;

void RemoveFolder()
{
    std::error_code ec;
    fs::remove_all(folder, ec);
}

std::string Contents(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool OnlyTheOptionsFile()
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename() == "options.txt" ? 1 : 100;
    return count == 1;
}

std::string Line(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%" PRId32 "\r\n", value);
    return buffer;
}

// Works in the folder for one run; the fuzzer's own paths stay relative to
// where it was started.
class TInFolder {
public:
    TInFolder() : previous(fs::current_path()) { fs::current_path(folder); }
    ~TInFolder() { fs::current_path(previous); }
    TInFolder(const TInFolder&) = delete;
    TInFolder& operator=(const TInFolder&) = delete;

private:
    fs::path previous;
};

template <class F>
void MustNotThrow(F action)
{
    try {
        action();
    } catch (const std::exception& e) {
        FuzzFail(std::string("unexpected exception: ") + e.what(), __FILE__, __LINE__);
    }
}

} // namespace

// The saves run in a folder of their own, in memory where there is one:
// every save syncs to disk.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "zozo-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    folder = pattern;
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TInFolder in_folder;
    FuzzedDataProvider in(data, size);
    std::array<TPlayerData, 4> records;
    for (std::int32_t i = 0; i < 4; ++i) {
        TPlayerData& p = records[i];
        p.name = in.ConsumeRandomLengthString();
        std::erase_if(p.name, [](char c) { return c == '\r' || c == '\n'; });
        p.acceleration = in.ConsumeIntegral<std::int32_t>();
        p.turn_rate = in.ConsumeIntegral<std::int32_t>();
        p.color = in.ConsumeIntegral<std::int32_t>();
    }

    std::array<TPlayerData, 4> loaded = records;
    for (TPlayerData& p : loaded)
        p.name = ModelText(p.name);

    // The records as given, then what loading them gave: the second round
    // changes nothing.
    TPlayerOptions options;
    for (const auto* round : {&records, &loaded}) {
        std::string file;
        for (std::int32_t i = 0; i < 4; ++i) {
            const TPlayerData& p = (*round)[i];
            options[i] = p;
            file += p.name + "\r\n" + Line(p.acceleration) + Line(p.turn_rate) + Line(p.color);
        }
        MustNotThrow([&options] { SaveOptions(options); });
        FUZZ_CHECK(Contents("options.txt") == file);
        FUZZ_CHECK(OnlyTheOptionsFile());

        for (std::int32_t i = 0; i < 4; ++i)
            options[i] = {"(overwritten)", 7, 8, 9};
        MustNotThrow([&options] { LoadOptions(options); });
        for (std::int32_t i = 0; i < 4; ++i) {
            const TPlayerData& p = options[i];
            FUZZ_CHECK(p.name == loaded[i].name && p.acceleration == loaded[i].acceleration &&
                       p.turn_rate == loaded[i].turn_rate && p.color == loaded[i].color);
        }
        FUZZ_CHECK(OnlyTheOptionsFile());
    }
    return 0;
}
