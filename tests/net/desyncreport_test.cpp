// What a machine says of a desync: the first part of the state that
// differs from the host's, and nothing of the kind when it had not played
// the tick.

#include "net/desyncreport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The host's parts go into a TDesync as a vector, while this machine's own are a TStateParts.
std::vector<std::uint64_t> Host(const TStateParts& parts)
{
    return {parts.begin(), parts.end()};
}

} // namespace

TEST(DesyncReportTest, TheMessageNamesTheFirstDifferingPartOnlyOfAPlayedTick)
{
    TStateParts mine{};
    // Each part gets a value of its own, 100, 101 and so on, so that comparing the wrong two parts
    // would show.
    for (std::size_t i = 0; i < mine.size(); ++i)
        mine[i] = 100 + i;
    // Parts 1 and 3 differ, 101 against 7 and 103 against 8; the message may name only part 1.
    TStateParts astray = mine;
    astray[1] = 7;
    astray[3] = 8;
    struct Case {
        bool played;
        TStateParts host;
        std::string message;
    };
    // Equal parts name none. In the last case the parts differ as in the first, but the tick was
    // not played, so they must not be compared.
    const std::string part = std::string(", first in ") + STATE_PARTS[1];
    const Case cases[] = {
        {true, astray, "The game went out of step at tick 300" + part + ": it has stopped for everyone."},
        {true, mine, "The game went out of step at tick 300: it has stopped for everyone."},
        {false, astray, "The game went out of step at tick 300: it has stopped for everyone."},
    };
    for (const Case& c : cases) {
        TDesync d;
        d.tick = 300;
        d.played = c.played;
        d.mine = mine;
        d.host = Host(c.host);
        EXPECT_EQ(DesyncMessage(d), c.message) << c.played;
    }
}

TEST(DesyncReportTest, AReportOfATickNotPlayedSaysSo)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zozo-desync-report-test";
    // The name is fixed, so an earlier run may have left the folder behind. Once it is removed,
    // WriteDesyncReport has to make it itself.
    std::filesystem::remove_all(folder);
    TDesync d;
    d.tick = 300;
    d.played = false;
    d.host = Host(TStateParts{1, 2});
    const std::filesystem::path file = WriteDesyncReport(folder, d);
    // An empty path means that no report was written, and there is nothing to read below.
    ASSERT_FALSE(file.empty());
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("This machine had not played tick 300 when the game stopped."), std::string::npos)
        << text.str();
    std::filesystem::remove_all(folder);
}
