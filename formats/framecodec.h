#pragma once
// Input frames as their changes: a frame is thirteen bytes (each seat's
// held actions and its two press counts, then the commands), and most
// bytes of a frame are those of the frame before. A code is a number: even,
// a run of frames equal to the one before (the number halved is their
// count); odd, one frame, whose changed bytes the rest of the number names
// bit by bit, followed by their new values. The first frame of a game is
// coded against a frame of nothing held.

#include "game/inputframe.h"
#include "formats/bytestream.h"

#include <array>
#include <cstdint>
#include <vector>

class TFrameEncoder {
public:
    // Adds the frames to out, continuing from those given before.
    void Encode(std::span<const TInputFrame> frames, TByteWriter& out);

private:
    void Flush(TByteWriter& out);

    TInputFrame last{};
    std::int64_t run = 0;  // frames equal to last not yet written
};

class TFrameDecoder {
public:
    // Reads count frames from in onto frames, continuing from those read
    // before; frames never grows past max_frames.
    void Decode(TByteReader& in, std::int64_t count, std::vector<TInputFrame>& frames, std::int64_t max_frames);

private:
    TInputFrame last{};
};
