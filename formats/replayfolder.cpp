/*
 * Lists, prunes, moves and names replay files on disk. The directories hold all the state: a file
 * counts as kept because it lies in the kept subfolder, and nothing is remembered between calls.
 * ListReplays gathers both places and sorts them, and PruneReplays walks that order to measure the
 * files that are not kept against the limits.
 */
#include "formats/replayfolder.h"

#include <algorithm>
#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const kKept = "kept";

void AddReplays(const fs::path& folder, bool kept, std::vector<TReplayFile>& into,
                std::vector<fs::file_time_type>& times)
{
    // A folder that is not there sets ec and adds nothing, so a missing kept folder is no error
    // here.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        std::error_code entry_ec;
        if (!e.is_regular_file(entry_ec) || e.path().extension() != REPLAY_EXTENSION)
            continue;
        const std::uintmax_t bytes = e.file_size(entry_ec);
        const fs::file_time_type time = e.last_write_time(entry_ec);
        if (entry_ec)
            continue;
        // Both vectors grow together: times[i] belongs to into[i], and ListReplays sorts by that
        // pairing.
        into.push_back({e.path(), kept, bytes});
        times.push_back(time);
    }
}

} // namespace

fs::path ReplaysFolder()
{
    return fs::path("replays");
}

std::vector<TReplayFile> ListReplays(const fs::path& folder)
{
    std::vector<TReplayFile> files;
    std::vector<fs::file_time_type> times;
    AddReplays(folder, false, files, times);
    AddReplays(folder / kKept, true, files, times);
    std::vector<std::size_t> order(files.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (times[a] != times[b])
            return times[a] > times[b];
        return files[a].path.filename() > files[b].path.filename();
    });
    std::vector<TReplayFile> sorted;
    sorted.reserve(files.size());
    for (std::size_t i : order)
        sorted.push_back(files[i]);
    return sorted;
}

std::int32_t PruneReplays(const fs::path& folder, const fs::path& spare, const TReplayLimits& limits)
{
    std::int32_t count = 0, removed = 0;
    std::uintmax_t bytes = 0;
    for (const TReplayFile& f : ListReplays(folder)) {
        if (f.kept)
            continue;
        // A removed file still counts, so once one passes a limit every older one does too: with
        // 60, 30, 20 and 5 MB against 100 MB the sums are 60, 90, 110 and 115, and the last two
        // go.
        ++count;
        bytes += f.bytes;
        if (count <= limits.files && bytes <= limits.bytes)
            continue;
        std::error_code ec;
        if (!spare.empty() && fs::equivalent(f.path, spare, ec))
            continue;
        if (fs::remove(f.path, ec))
            ++removed;
    }
    return removed;
}

fs::path KeepReplay(const fs::path& file, bool keep)
{
    const bool is_kept = file.parent_path().filename() == kKept;
    if (keep == is_kept)
        return file;
    const fs::path folder = keep ? file.parent_path() / kKept : file.parent_path().parent_path();
    fs::create_directories(folder);
    fs::path to = folder / file.filename();
    // A rename may replace a file that has the same name, so a taken name gets a number first:
    // a.replay becomes a-2.replay, then a-3.replay.
    for (std::int32_t n = 2; fs::exists(to); ++n)
        to = folder / (file.stem().string() + "-" + std::to_string(n) + REPLAY_EXTENSION);
    fs::rename(file, to);
    return to;
}

fs::path NewReplayPath(const fs::path& folder, std::int64_t date)
{
    const std::time_t t = static_cast<std::time_t>(date);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    fs::path path = folder / (std::string(stamp) + REPLAY_EXTENSION);
    std::error_code ec;
    // A name used in the kept subfolder counts as taken too. The path is only chosen here; no file
    // is created.
    for (std::int32_t n = 2; fs::exists(path, ec) || fs::exists(folder / kKept / path.filename(), ec); ++n)
        path = folder / (std::string(stamp) + "-" + std::to_string(n) + REPLAY_EXTENSION);
    return path;
}
