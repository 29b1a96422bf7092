/*
 * Tells an installed game from a build tree and moves an installed one into a folder of the
 * player's own. EnterDataFolder drives this: InstalledDefaults finds the shipped files,
 * PlayerFolder picks the target, and SeedFolder fills it before the working directory changes. The
 * disk is asked through error codes rather than exceptions, and EnterDataFolder turns a failure to
 * make the folder or copy a file into text for the player.
 */
#include "app/desktop/datafolder.h"

#include "app/desktop/endmessage.h"

#include <cstdint>
#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kFolderName = "zozoviriroduva";

bool IsAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

// Exists as anything, a dangling link included: a name the player has taken.
bool Taken(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

fs::path InstalledDefaults(const fs::path& exe_dir)
{
    if (exe_dir.empty())
        return {};
    const fs::path share = exe_dir / ".." / "share" / kFolderName;
    std::error_code ec;
    // One shipped file is enough to count as an install; the others may be missing, and SeedFolder
    // then skips them.
    for (const char* name : SHIPPED_FILES)
        if (fs::is_regular_file(share / name, ec))
            return share.lexically_normal();
    return {};
}

fs::path ReadmeLocation(const fs::path& exe_dir)
{
    std::error_code ec;
    if (!InstalledDefaults(exe_dir).empty())
        return (exe_dir / ".." / "share" / "doc" / kFolderName / "README.md").lexically_normal();
    // A build tree lies a folder or two below its sources.
    fs::path folder = exe_dir;
    // exe_dir itself isn't looked at, only its parents: from /src/build/app the tries are
    // /src/build, /src and /. Asking for both files keeps a folder that merely has a README from
    // matching.
    for (std::int32_t up = 0; up < 3 && !folder.empty(); ++up) {
        folder = folder.parent_path();
        if (fs::is_regular_file(folder / "README.md", ec) && fs::is_regular_file(folder / "CMakeLists.txt", ec))
            return folder / "README.md";
    }
    return INSTALLED_README;
}

fs::path PlayerFolder(const char* xdg_data_home, const char* home)
{
    // An empty or relative XDG_DATA_HOME is invalid and means the default.
    if (IsAbsolute(xdg_data_home))
        return fs::path(xdg_data_home) / kFolderName;
    if (IsAbsolute(home))
        return fs::path(home) / ".local" / "share" / kFolderName;
    return {};
}

std::vector<std::string> SeedFolder(const fs::path& from, const fs::path& to)
{
    std::vector<std::string> failures;
    for (const char* name : SHIPPED_FILES) {
        const fs::path source = from / name;
        const fs::path target = to / name;
        // A dangling link as the source counts as taken, so it reaches copy_file and ends up among
        // the failures, while a missing source is skipped. A dangling link as the target is left
        // alone.
        if (!Taken(source) || Taken(target))
            continue;
        std::error_code ec;
        // copy_options::none fails rather than replace a file that appeared
        // in the meantime.
        fs::copy_file(source, target, fs::copy_options::none, ec);
        if (ec)
            failures.push_back(source.string() + ": " + ec.message());
    }
    return failures;
}

TDataFolder EnterDataFolder(const fs::path& exe_dir, const char* xdg_data_home, const char* home)
{
    std::error_code ec;
    TDataFolder result{fs::current_path(ec), ""};
    const fs::path defaults = InstalledDefaults(exe_dir);
    if (defaults.empty())
        return result;

    const std::string stay = "The game keeps its files in " + result.folder.string() + " instead.";
    const fs::path folder = PlayerFolder(xdg_data_home, home);
    if (folder.empty()) {
        result.problem = "There is no home folder to keep the game's files in. " + stay;
        return result;
    }
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    // Seeded before it becomes the working directory, while every path
    // given still means what it meant.
    const std::vector<std::string> failures = ec ? std::vector<std::string>() : SeedFolder(defaults, folder);
    if (!ec)
        fs::current_path(folder, ec);
    if (ec) {
        result.problem = "The folder " + folder.string() + " for the game's files could not be made: " +
                         ec.message() + ". " + stay;
        return result;
    }
    // Files that could not be copied don't undo the move: the game plays in the new folder and the
    // player is told which ones failed.
    result.folder = folder;
    if (!failures.empty()) {
        result.problem = "These shipped files could not be copied to " + folder.string() + ":";
        for (const std::string& failure : failures)
            result.problem += "\n" + failure;
    }
    return result;
}

fs::path ExecutableFolder()
{
    std::error_code ec;
    // The kernel's link to the running program, so the answer doesn't depend on how it was started
    // or on the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return home;
    // The entry belongs to the C library and a later lookup may overwrite it; returning a string
    // copies the path out.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return {};
}
