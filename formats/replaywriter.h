#pragma once
// Writes a replay as the game goes: the magic and the format, then the body,
// compressed (zstd). The frames are kept until the next state hash and then
// written as one block; every ten blocks the compressor hands out all it
// holds, so that a file cut short (a crash, a full disk) still plays up to
// its last ten seconds.
//
// The body is a list of records, each a tag, a length and its bytes, so
// that a reader skips the records it does not know.

#include "formats/framecodec.h"
#include "formats/replay.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// What every replay file begins with, before its format (two bytes, low
// first) and the compressed body.
inline constexpr std::array<std::uint8_t, 4> REPLAY_MAGIC{'Z', 'Z', 'R', 'P'};

enum TReplayRecord : std::uint8_t {
    RECORD_HEADER = 1,
    RECORD_FRAMES = 2,  // a count, then that many frames (framecodec.h)
    RECORD_HASH = 3,    // a tick and the state hash after it
    RECORD_END = 4,     // ticks, winner, the last state hash
};

class TReplayWriter {
public:
    TReplayWriter();
    ~TReplayWriter();
    TReplayWriter(const TReplayWriter&) = delete;
    TReplayWriter& operator=(const TReplayWriter&) = delete;

    void Begin(const TReplayHeader& header);
    void Frame(const TInputFrame& frame) { frames.push_back(frame); }
    // The state hash after the frames so far (a multiple of
    // REPLAY_HASH_EVERY of them).
    void Hash(std::int32_t tick, std::uint64_t hash);
    void End(const TReplayEnd& end);
    // Writes out the frames not yet written, without an end (a replay cut
    // short, as a file that ends there).
    void Flush();

    // The file's bytes made since the last call; the caller appends them.
    std::vector<std::uint8_t>& Output() { return output; }

private:
    // NO: the compressor may keep what it was given; BLOCK: it hands out
    // everything so far; FRAME: and ends the compressed stream.
    enum class TFlush { NO, BLOCK, FRAME };
    void Compress(const TByteWriter& record, TFlush flush);
    void WriteFrames(TByteWriter& body);

    struct TCompressor;
    std::unique_ptr<TCompressor> z;
    TFrameEncoder encoder;
    std::vector<TInputFrame> frames;
    std::int32_t blocks = 0;
    std::vector<std::uint8_t> output;
};

// A whole replay as the bytes of its file (tests, the fuzz target).
std::vector<std::uint8_t> EncodeReplay(const TReplay& replay);
