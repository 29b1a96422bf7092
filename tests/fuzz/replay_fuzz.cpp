// Any bytes as a replay file: the reader either reads a replay or throws
// TReplayError, never anything else, within its bounds; what it reads
// written again reads back the same. Inputs whose first byte is odd are
// taken as the body of a replay and packed into a file first, so that the
// records behind the compressor are reached as well as the file's framing.

#include "fuzzcheck.h"

#include "formats/replayreader.h"
#include "formats/replaywriter.h"

#include <zstd.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint8_t> Packed(const std::uint8_t* body, std::size_t size)
{
    std::vector<std::uint8_t> file(REPLAY_MAGIC.begin(), REPLAY_MAGIC.end());
    file.push_back(REPLAY_FORMAT & 0xff);
    file.push_back(REPLAY_FORMAT >> 8);
    std::vector<std::uint8_t> packed(ZSTD_compressBound(size));
    const std::size_t n = ZSTD_compress(packed.data(), packed.size(), body, size, 1);
    FUZZ_CHECK(!ZSTD_isError(n));
    file.insert(file.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(n));
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> file;
    if (size > 0 && (data[0] & 1))
        file = Packed(data + 1, size - 1);
    else
        file.assign(data, data + size);
    TReplay replay;
    try {
        replay = DecodeReplay(file);
    } catch (const TReplayError&) {
        return 0;
    }
    FUZZ_CHECK(replay.Ticks() <= REPLAY_MAX_TICKS);
    FUZZ_CHECK(replay.hashes.size() <= static_cast<std::size_t>(replay.Ticks() / REPLAY_HASH_EVERY));
    FUZZ_CHECK(replay.end.has_value() == replay.cut.empty());
    FUZZ_CHECK(!replay.header.setup.weapons.empty() && replay.header.setup.weapons.size() <= 4);

    const TReplay again = DecodeReplay(EncodeReplay(replay));
    FUZZ_CHECK(again.frames == replay.frames);
    FUZZ_CHECK(again.hashes == replay.hashes);
    FUZZ_CHECK(again.end.has_value() == replay.end.has_value());
    if (replay.end)
        FUZZ_CHECK(again.end->ticks == replay.end->ticks && again.end->winner == replay.end->winner &&
                   again.end->state_hash == replay.end->state_hash);
    FUZZ_CHECK(again.header.setup.seed == replay.header.setup.seed);
    FUZZ_CHECK(again.header.setup.weapons.size() == replay.header.setup.weapons.size());
    FUZZ_CHECK(again.header.setup.pending_events.size() == replay.header.setup.pending_events.size());
    return 0;
}
