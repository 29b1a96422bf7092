/*
 * Builds a replay file in memory: the magic and the format as plain bytes, then all records as one
 * zstd stream, gathered in output. Begin comes first and once, then the frames with a Hash after
 * every REPLAY_HASH_EVERY of them, and End last. Frames wait in a member until Hash, End or Flush
 * writes them as a block, ahead of that call's own record, because the reader compares each hash
 * and the end with the frames before it.
 */
#include "formats/replaywriter.h"

#include "formats/replayheader.h"

#include <zstd.h>

namespace {
// Level 9: the higher levels make files barely smaller (1 % at level 19)
// but take a large fraction of a second to set up, at every game's start.
constexpr int kLevel = 9;
// With a hash every 100 ticks, Hash pushes the compressed data out once in 1000 ticks; a file cut
// later can be read at least up to there.
constexpr std::int32_t kBlocksPerFlush = 10;
} // namespace

struct TReplayWriter::TCompressor {
    ZSTD_CCtx* cctx = ZSTD_createCCtx();
    ~TCompressor() { ZSTD_freeCCtx(cctx); }
};

TReplayWriter::TReplayWriter() : z(std::make_unique<TCompressor>())
{
    if (!z->cctx)
        throw TReplayError("the compressor could not be made");
    ZSTD_CCtx_setParameter(z->cctx, ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(z->cctx, ZSTD_c_checksumFlag, 1);
    // A window a reader accepts (REPLAY_WINDOW_LOG_MAX) and more than a
    // long game's body needs.
    ZSTD_CCtx_setParameter(z->cctx, ZSTD_c_windowLog, 20);
}

// Defined here, where TCompressor is a complete type, which deleting it requires.
TReplayWriter::~TReplayWriter() = default;

void TReplayWriter::Compress(const TByteWriter& record, TFlush flush)
{
    ZSTD_inBuffer in{record.Bytes().data(), record.Bytes().size(), 0};
    const ZSTD_EndDirective mode = flush == TFlush::NO ? ZSTD_e_continue
                                   : flush == TFlush::BLOCK ? ZSTD_e_flush
                                                            : ZSTD_e_end;
    std::uint8_t chunk[16384];
    for (;;) {
        ZSTD_outBuffer out{chunk, sizeof chunk, 0};
        const std::size_t left = ZSTD_compressStream2(z->cctx, &out, &in, mode);
        if (ZSTD_isError(left))
            throw TReplayError(std::string("the compressor failed: ") + ZSTD_getErrorName(left));
        output.insert(output.end(), chunk, chunk + out.pos);
        // Without a flush it is enough that the input is taken in. Otherwise zstd may still hold
        // data when the input is used up, and the loop goes on until it reports nothing left.
        if (in.pos == in.size && (flush == TFlush::NO || left == 0))
            break;
    }
}

void TReplayWriter::Begin(const TReplayHeader& header)
{
    output.insert(output.end(), REPLAY_MAGIC.begin(), REPLAY_MAGIC.end());
    output.push_back(static_cast<std::uint8_t>(REPLAY_FORMAT & 0xff));
    output.push_back(static_cast<std::uint8_t>(REPLAY_FORMAT >> 8));
    TByteWriter fields, record;
    WriteHeader(header, fields);
    record.Record(RECORD_HEADER, fields);
    Compress(record, TFlush::BLOCK);
}

void TReplayWriter::WriteFrames(TByteWriter& body)
{
    // An empty block is never written: the reader refuses a frame count below 1.
    if (frames.empty())
        return;
    TByteWriter block;
    block.Unsigned(frames.size());
    encoder.Encode(frames, block);
    body.Record(RECORD_FRAMES, block);
    frames.clear();
}

void TReplayWriter::Hash(std::int32_t tick, std::uint64_t hash)
{
    TByteWriter body, h;
    WriteFrames(body);
    h.Unsigned(static_cast<std::uint64_t>(tick));
    h.Fixed64(hash);
    body.Record(RECORD_HASH, h);
    Compress(body, ++blocks % kBlocksPerFlush == 0 ? TFlush::BLOCK : TFlush::NO);
}

void TReplayWriter::End(const TReplayEnd& end)
{
    TByteWriter body, e;
    WriteFrames(body);
    e.Unsigned(static_cast<std::uint64_t>(end.ticks));
    e.Signed(end.winner);
    e.Fixed64(end.state_hash);
    body.Record(RECORD_END, e);
    // This closes the compressed stream, which is what lets the reader take the file as whole.
    Compress(body, TFlush::FRAME);
}

void TReplayWriter::Flush()
{
    TByteWriter body;
    WriteFrames(body);
    Compress(body, TFlush::BLOCK);
}

std::vector<std::uint8_t> EncodeReplay(const TReplay& replay)
{
    TReplayWriter w;
    w.Begin(replay.header);
    for (std::int32_t t = 0; t < replay.Ticks(); ++t) {
        w.Frame(replay.frames[t]);
        // At t = 199 this gives k = 1, the hash after tick 200. For the first 99 frames k is -1,
        // but the remainder test keeps it from being used.
        const std::int32_t k = (t + 1) / REPLAY_HASH_EVERY - 1;
        if ((t + 1) % REPLAY_HASH_EVERY == 0 && k < static_cast<std::int32_t>(replay.hashes.size()))
            w.Hash(t + 1, replay.hashes[k]);
    }
    if (replay.end)
        w.End(*replay.end);
    else
        w.Flush();
    return std::move(w.Output());
}
