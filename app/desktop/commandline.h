#pragma once
// The game's command line: what to do before any window opens (print the
// options or the version, and nothing else: they need no display), and the
// network game to open at once.
//
//   zozoviriroduva [--host PORT | --join HOST:PORT] [Qt options]
//   zozoviriroduva --help | --version

#include <cstdint>
#include <string>
#include <vector>

struct TCommandLine {
    enum class TAction { PLAY, HELP, VERSION, BAD };
    TAction action = TAction::PLAY;
    // A network game to open: hosted on host_port (not 0), or joined at
    // join_host:join_port (join_host not empty).
    std::uint16_t host_port = 0;
    std::string join_host;
    std::uint16_t join_port = 0;
    std::string error;  // what is wrong, for BAD
};

// The arguments after the program's name. Arguments it does not know are
// left to Qt (-platform, -geometry, ...).
TCommandLine ParseCommandLine(const std::vector<std::string>& args);
// What --help prints.
std::string CommandLineUsage();
// What --version prints: the program, its version and its build.
std::string VersionText();
