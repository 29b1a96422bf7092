// The game's command line: --help and --version answer alone, --host and
// --join name the network game to open, and a bad one says what is wrong.

#include "app/desktop/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

// A row names only what differs from a plain start; omitted fields expect port 0, no host and no
// error.
struct TCase {
    std::vector<std::string> args;
    TAction action;
    std::uint16_t host_port = 0;
    std::string join_host = {};
    std::uint16_t join_port = 0;
    std::string error_has = {};
};

} // namespace

TEST(CommandLineTest, EachArgumentIsReadOrRefusedWithItsReason)
{
    // Help wins over a valid --host, and the port is then expected to stay 0. Ports must fit 1 to
    // 65535, so 0 and 65536 are refused, and "40123x" is refused as a whole instead of being cut
    // to its digits. The last row has two good options that may not stand together.
    const TCase cases[] = {
        {{}, TAction::PLAY},
        {{"-platform", "offscreen"}, TAction::PLAY},  // Qt's own, left to it
        {{"--help"}, TAction::HELP},
        {{"-h"}, TAction::HELP},
        {{"--host", "40123", "--help"}, TAction::HELP},
        {{"--version"}, TAction::VERSION},
        {{"--host", "40123"}, TAction::PLAY, 40123},
        {{"--join", "192.168.1.5:40124"}, TAction::PLAY, 0, "192.168.1.5", 40124},
        {{"--join", "host.example:1"}, TAction::PLAY, 0, "host.example", 1},
        {{"--host"}, TAction::BAD, 0, "", 0, "--host needs a port"},
        {{"--host", "0"}, TAction::BAD, 0, "", 0, "--host needs a port"},
        {{"--host", "65536"}, TAction::BAD, 0, "", 0, "--host needs a port"},
        {{"--host", "40123x"}, TAction::BAD, 0, "", 0, "--host needs a port"},
        {{"--join", "40123"}, TAction::BAD, 0, "", 0, "--join needs an address and a port"},
        {{"--join", ":40123"}, TAction::BAD, 0, "", 0, "--join needs an address and a port"},
        {{"--join", "host:"}, TAction::BAD, 0, "", 0, "--join needs an address and a port"},
        {{"--host", "1", "--join", "a:2"}, TAction::BAD, 0, "", 0, "give one of them"},
    };
    for (const TCase& c : cases) {
        // The arguments joined by spaces, printed on a failure to tell which row it was.
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        const TCommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.host_port, c.host_port) << shown;
        EXPECT_EQ(line.join_host, c.join_host) << shown;
        EXPECT_EQ(line.join_port, c.join_port) << shown;
        // An empty text is found in any string, so rows without an error need the exact
        // comparison.
        if (c.error_has.empty())
            EXPECT_EQ(line.error, "") << shown;
        else
            EXPECT_NE(line.error.find(c.error_has), std::string::npos) << shown << ": " << line.error;
    }
}

TEST(CommandLineTest, TheUsageNamesEveryOptionAndTheVersionTheBuild)
{
    const std::string usage = CommandLineUsage();
    for (const char* option : {"--host PORT", "--join HOST:PORT", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // rfind from position 0 matches only at the start; what follows the name is left open.
    EXPECT_EQ(VersionText().rfind("zozoviriroduva ", 0), 0U) << VersionText();
}
