/*
 * Turns the bytes of a replay file into a TReplay. ReadReplayFile loads the file and hands it to
 * DecodeReplay, which wraps Decode: that checks the size, the magic and the format, inflates the
 * rest in one go, reads the header and leaves the remaining records to ReadBody. Whether the
 * compressed stream reached its proper end travels along as a flag, and decides whether a record
 * that runs out of bytes is damage or just the place where the file was cut. Errors found by the
 * byte readers leave as TReplayError.
 */
#include "formats/replayreader.h"

#include "formats/framecodec.h"
#include "formats/replayheader.h"
#include "formats/replaywriter.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

// When whole is false, body still holds all that could be inflated before the input ran out, and
// the reader goes on with that.
struct TDecompressed {
    std::vector<std::uint8_t> body;
    bool whole = false;  // the compressed stream ended as it should
};

TDecompressed Decompress(std::span<const std::uint8_t> packed)
{
    // The unique_ptr frees the context on every way out, the throws below included.
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> dctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!dctx)
        throw TReplayError("the decompressor could not be made");
    // This has to be set before the first block is decoded; a stream that asks for a larger window
    // then gets an error from ZSTD_decompressStream.
    ZSTD_DCtx_setParameter(dctx.get(), ZSTD_d_windowLogMax, REPLAY_WINDOW_LOG_MAX);
    TDecompressed d;
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    std::uint8_t chunk[16384];
    // Starts at 1 so that the loop runs even for empty input, which then ends as cut short rather
    // than whole.
    std::size_t left = 1;
    while (in.pos < in.size || left != 0) {
        ZSTD_outBuffer out{chunk, sizeof chunk, 0};
        left = ZSTD_decompressStream(dctx.get(), &out, &in);
        if (ZSTD_isError(left))
            throw TReplayError(std::string("it is damaged: its compressed data does not decode (") +
                               ZSTD_getErrorName(left) + ")");
        // Checked before the chunk is added, so body never grows past the limit however well the
        // data compresses.
        if (d.body.size() + out.pos > REPLAY_MAX_BODY)
            throw TReplayError("it holds more than a replay may");
        d.body.insert(d.body.end(), chunk, chunk + out.pos);
        // Zero from zstd means a frame is fully decoded and handed out. Only with no input left
        // does that make the stream whole; further input is decoded as another frame.
        if (left == 0 && in.pos == in.size) {
            d.whole = true;
            break;
        }
        if (out.pos == 0 && in.pos == in.size)
            break;  // cut short: nothing more comes out
    }
    return d;
}

std::string EndsAfter(std::int32_t ticks)
{
    return "the file ends after tick " + std::to_string(ticks) + ", before the game's end";
}

void ReadBody(TByteReader& body, bool whole, TReplay& replay)
{
    // One decoder serves all the blocks of a file, as the writer's one encoder does.
    TFrameDecoder frames;
    while (!body.AtEnd()) {
        // A record that runs past the end of a cut file is where it was cut.
        std::uint8_t tag = 0;
        std::uint64_t length = 0;
        try {
            tag = body.Byte();
            length = body.Unsigned();
        } catch (const TByteError&) {
            if (whole)
                throw;
            replay.cut = EndsAfter(replay.Ticks());
            return;
        }
        if (length > body.Left()) {
            if (whole)
                body.Fail("a record runs past the end");
            replay.cut = EndsAfter(replay.Ticks());
            return;
        }
        TByteReader r = body.Part(length, "a record at tick " + std::to_string(replay.Ticks()));
        switch (tag) {
        case RECORD_FRAMES: {
            const std::int64_t count = r.Within(1, REPLAY_MAX_TICKS, "a block's frame count");
            frames.Decode(r, count, replay.frames, REPLAY_MAX_TICKS);
            break;
        }
        case RECORD_HASH: {
            const std::int64_t tick = r.Within(0, REPLAY_MAX_TICKS, "a hash's tick");
            const auto k = static_cast<std::int64_t>(replay.hashes.size());
            // Hashes must come without gaps, each right after the frames it covers: with one hash
            // read, k is 1, so the next is accepted only at tick 200 and with 200 frames decoded.
            if (tick != replay.Ticks() || tick != (k + 1) * REPLAY_HASH_EVERY)
                r.Fail("a state hash stands at tick " + std::to_string(tick) + " after " +
                       std::to_string(replay.Ticks()) + " frames");
            replay.hashes.push_back(r.Fixed64());
            break;
        }
        case RECORD_END: {
            TReplayEnd end;
            end.ticks = static_cast<std::int32_t>(r.Within(0, REPLAY_MAX_TICKS, "the game's length"));
            if (end.ticks != replay.Ticks())
                r.Fail("the end names " + std::to_string(end.ticks) + " ticks after " +
                       std::to_string(replay.Ticks()) + " frames");
            const std::int64_t winner = r.Signed();
            // Accepts -2 (stopped), -1 (nobody) and the seats 0 to 3. The test is made on 64 bits,
            // before the cast.
            if (winner < WINNER_STOPPED || winner > 3)
                r.Fail("the winner " + std::to_string(winner) + " is no seat");
            end.winner = static_cast<std::int32_t>(winner);
            end.state_hash = r.Fixed64();
            replay.end = end;
            return;  // what may follow the end belongs to a later version
        }
        case RECORD_HEADER:
            r.Fail("a second header");
        default:
            break;  // a record of a later version
        }
    }
    // Reached when the records stop at a clean boundary with no end among them; replay.end stays
    // empty.
    replay.cut = EndsAfter(replay.Ticks());
}

} // namespace

namespace {

TReplay Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > REPLAY_MAX_FILE)
        throw TReplayError("it is larger than a replay may be (" + std::to_string(REPLAY_MAX_FILE >> 20) + " MB)");
    // The length is tested first, so the comparison and the format bytes read below stay inside
    // the span.
    if (bytes.size() < REPLAY_MAGIC.size() + 2 || !std::equal(REPLAY_MAGIC.begin(), REPLAY_MAGIC.end(), bytes.begin()))
        throw TReplayError("it is not a replay");
    // The low byte comes first, as TReplayWriter::Begin writes it: the bytes 1 and 0 give format
    // 1.
    const std::uint16_t format = static_cast<std::uint16_t>(bytes[4] | bytes[5] << 8);
    if (format != REPLAY_FORMAT)
        throw TReplayError("it is a replay of format " + std::to_string(format) + ", and this game reads format " +
                           std::to_string(REPLAY_FORMAT) + " only");
    const TDecompressed d = Decompress(bytes.subspan(6));
    TByteReader body(d.body, "it is damaged");
    TReplay replay;
    try {
        if (body.Byte() != RECORD_HEADER)
            body.Fail("it does not begin with its header");
        const std::uint64_t length = body.Unsigned();
        if (length > body.Left())
            body.Fail("the header runs past the end");
        TByteReader header = body.Part(length, "its header is damaged");
        replay.header = ReadHeader(header);
    } catch (const TByteError& e) {
        // A cut inside the frames leaves something to play, but one inside the header does not, so
        // here it is an error and not a note in TReplay::cut.
        if (!d.whole)
            throw TReplayError("the file is cut short before the end of its header");
        throw;
    }
    ReadBody(body, d.whole, replay);
    return replay;
}

} // namespace

TReplay DecodeReplay(std::span<const std::uint8_t> bytes)
{
    try {
        return Decode(bytes);
    } catch (const TReplayError&) {
        throw;
    } catch (const TByteError& e) {
        throw TReplayError(e.what());
    }
}

TReplay ReadReplayFile(const std::filesystem::path& file)
{
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw TReplayError(name + ": the file cannot be opened");
    std::vector<std::uint8_t> bytes;
    char chunk[65536];
    // The last read usually falls short and sets the fail state though it brought bytes, hence the
    // test of gcount: a file of 70000 bytes gives 65536, then 4464, then none.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        if (bytes.size() + static_cast<std::size_t>(in.gcount()) > REPLAY_MAX_FILE)
            throw TReplayError(name + ": it is larger than a replay may be (" + std::to_string(REPLAY_MAX_FILE >> 20) +
                               " MB)");
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    // The loop ends the same way at the end of the file and on a read error; bad() tells the two
    // apart.
    if (in.bad())
        throw TReplayError(name + ": the file cannot be read");
    try {
        return DecodeReplay(bytes);
    } catch (const TReplayError& e) {
        throw TReplayError(name + ": " + e.what());
    }
}
