/*
 * Packs input frames into run and change codes and unpacks them again. Encoder and decoder each
 * keep the last frame, starting from an empty one, and describe the next frame relative to it.
 * That state outlives a call, so blocks must be decoded in the order they were encoded, by one
 * decoder from the first block on.
 */
#include "formats/framecodec.h"

namespace {

constexpr std::int32_t FRAME_BYTES = FRAME_SEATS * 3 + 1;
using TFrameBytes = std::array<std::uint8_t, FRAME_BYTES>;

TFrameBytes ToBytes(const TInputFrame& f)
{
    TFrameBytes b{};
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        b[3 * s] = f.players[s].held;
        b[3 * s + 1] = f.players[s].fire_presses;
        b[3 * s + 2] = f.players[s].weapon_presses;
    }
    b[FRAME_BYTES - 1] = f.commands;
    return b;
}

TInputFrame FromBytes(const TFrameBytes& b)
{
    TInputFrame f;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        f.players[s].held = b[3 * s];
        f.players[s].fire_presses = b[3 * s + 1];
        f.players[s].weapon_presses = b[3 * s + 2];
    }
    f.commands = b[FRAME_BYTES - 1];
    return f;
}

} // namespace

// Three repeats are written as 6, the low bit 0 marking a run. An empty run writes nothing, since
// Decode refuses a run of 0.
void TFrameEncoder::Flush(TByteWriter& out)
{
    if (run > 0)
        out.Unsigned(static_cast<std::uint64_t>(run) << 1);
    run = 0;
}

void TFrameEncoder::Encode(std::span<const TInputFrame> frames, TByteWriter& out)
{
    for (const TInputFrame& frame : frames) {
        if (frame == last) {
            ++run;
            continue;
        }
        // The pending run repeats the old last, so it must go out before the change and before
        // last is replaced.
        Flush(out);
        const TFrameBytes before = ToBytes(last), now = ToBytes(frame);
        std::uint32_t changed = 0;
        for (std::int32_t i = 0; i < FRAME_BYTES; ++i)
            if (before[i] != now[i])
                changed |= 1U << i;
        // If only the commands differ, bit 12 is set: changed is 4096 and the code 8193, followed
        // by one byte.
        out.Unsigned(std::uint64_t{changed} << 1 | 1);
        for (std::int32_t i = 0; i < FRAME_BYTES; ++i)
            if (changed >> i & 1U)
                out.Byte(now[i]);
        last = frame;
    }
    // A block ends with its runs written: a reader needs no look ahead.
    Flush(out);
}

void TFrameDecoder::Decode(TByteReader& in, std::int64_t count, std::vector<TInputFrame>& frames,
                           std::int64_t max_frames)
{
    std::int64_t read = 0;
    while (read < count) {
        const std::uint64_t code = in.Unsigned();
        if (!(code & 1)) {
            const std::uint64_t n = code >> 1;
            // Compared unsigned, before n is cast, so that a huge count cannot turn negative and
            // pass.
            if (n == 0 || n > static_cast<std::uint64_t>(count - read))
                in.Fail("a run of " + std::to_string(n) + " frames does not fit the block");
            if (static_cast<std::int64_t>(frames.size()) + static_cast<std::int64_t>(n) > max_frames)
                in.Fail("the game is longer than a replay may be");
            frames.insert(frames.end(), n, last);
            read += static_cast<std::int64_t>(n);
            continue;
        }
        const std::uint64_t changed = code >> 1;
        // An unchanged frame belongs in a run, so an empty mask is refused, as is any bit from
        // FRAME_BYTES up.
        if (changed == 0 || changed >> FRAME_BYTES)
            in.Fail("a frame's change names bytes a frame does not have");
        if (static_cast<std::int64_t>(frames.size()) >= max_frames)
            in.Fail("the game is longer than a replay may be");
        // Bytes the mask does not name keep their values from the last frame.
        TFrameBytes b = ToBytes(last);
        for (std::int32_t i = 0; i < FRAME_BYTES; ++i)
            if (changed >> i & 1U)
                b[i] = in.Byte();
        last = FromBytes(b);
        frames.push_back(last);
        ++read;
    }
}
