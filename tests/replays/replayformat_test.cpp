// The replay file: frames as their changes, the header's fields, and a
// reader that refuses what it cannot trust and plays a cut file up to its
// cut.

#include "formats/bytestream.h"
#include "formats/framecodec.h"
#include "formats/replayheader.h"
#include "formats/replayreader.h"
#include "formats/replaywriter.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// fire0 lands in two places, the first seat's fire presses and the fourth's weapon presses, so one
// argument changes both ends of the player array. The two seats between keep their defaults.
TInputFrame Frame(std::uint8_t held0, std::uint8_t fire0 = 0, std::uint8_t held3 = 0, std::uint8_t commands = 0)
{
    TInputFrame f;
    f.players[0].held = held0;
    f.players[0].fire_presses = fire0;
    f.players[3].held = held3;
    f.players[3].weapon_presses = fire0;
    f.commands = commands;
    return f;
}

// The values differ between fields and between players, so that a field written to the wrong place
// shows when it is compared. Negative numbers (-40.5, -3), fractions and a name beyond ASCII are
// there because a careless encoding would lose them.
TReplayHeader SampleHeader()
{
    TReplayHeader h;
    h.game_version = "0.1.0";
    h.build = "test";
    h.setup.seed = 0x123456789abcdefULL;
    h.setup.start_clock = 42;
    h.setup.weapons = {{"Gun", 1, 5, 300.0, 10.0, 0.7, 255, 0.06}, {"Well", 2, 0, -40.5, 250.0, 2.0, 0, 2.0}};
    for (std::int32_t i = 0; i < 4; ++i)
        h.setup.players[i] = {"Player " + std::to_string(i) + " Zoë", 500 + i, 5 - i, 0x102030 * i};
    TBulletInfo pending(1, 30);
    pending.x = -3;
    pending.y = 517;
    h.setup.pending_events = {pending};
    h.match_first_to = 3;
    h.match_wins = {1, 0, 2, 0};
    h.seats = {TSeatPlayer::PERSON, TSeatPlayer::EASY, TSeatPlayer::NORMAL, TSeatPlayer::HARD};
    h.date = 1797000000;
    return h;
}

// A replay of ticks frames that change now and then, with its hashes.
TReplay SampleReplay(std::int32_t ticks)
{
    TReplay r;
    r.header = SampleHeader();
    // The first seat's held controls step every 7 frames and start over at frame 224 (7 * 32), the
    // fourth's step every 13, and a press lasts one frame in 50. The encoder so meets both changes
    // and short runs.
    for (std::int32_t t = 0; t < ticks; ++t)
        r.frames.push_back(Frame(static_cast<std::uint8_t>(t / 7 % 32), t % 50 == 0, static_cast<std::uint8_t>(t / 13 % 4)));
    // One hash for each full interval, its last tick included: at 100 ticks an interval, 300
    // frames give 3 hashes, and 1234 give 12 with 34 frames left over. The values are mere
    // markers, since decoding compares them with no game.
    for (std::int32_t k = 1; k * REPLAY_HASH_EVERY <= ticks; ++k)
        r.hashes.push_back(0x1000 + static_cast<std::uint64_t>(k));
    // The tick count must equal the number of frames, or the reader refuses the file.
    r.end = TReplayEnd{ticks, 2, 0xfeed};
    return r;
}

// An empty result means that the bytes were accepted. No expected message can be found in it, so a
// file wrongly accepted fails the callers' checks. Exceptions of other types pass through and fail
// the test themselves.
std::string RefusalOf(const std::vector<std::uint8_t>& bytes)
{
    try {
        DecodeReplay(bytes);
    } catch (const TReplayError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(FrameCodecTest, FramesComeBackAsTheyWent)
{
    const std::vector<std::vector<TInputFrame>> cases = {
        {},
        {Frame(0), Frame(0), Frame(0)},                    // a run from the start
        {Frame(1), Frame(1), Frame(2), Frame(2), Frame(1)},  // changes and runs
        {Frame(31, 1), Frame(31), Frame(31, 1, 3, COMMAND_PAUSE), Frame(0, 0, 0, COMMAND_RESUME)},
        {Frame(255, 255, 255, 255), Frame(0)},
    };
    for (const auto& frames : cases) {
        TByteWriter w;
        // One encoder, and below one decoder, serves both blocks: a frame is stored as its change
        // from the one before, and a new object would not know the last frame of the first block.
        TFrameEncoder encoder;
        // Two blocks, as the writer makes them: the second goes on from the first.
        const std::size_t half = frames.size() / 2;
        // Three equal frames are split 1 and 2, so a run crosses the border between blocks; the
        // empty case gives two empty blocks.
        encoder.Encode(std::span(frames).first(half), w);
        encoder.Encode(std::span(frames).subspan(half), w);
        TByteReader r(w.Bytes(), "frames");
        TFrameDecoder decoder;
        std::vector<TInputFrame> back;
        // The caller says how many frames the block holds, and Decode appends them, so back
        // gathers both blocks in order.
        decoder.Decode(r, static_cast<std::int64_t>(half), back, 100);
        decoder.Decode(r, static_cast<std::int64_t>(frames.size() - half), back, 100);
        EXPECT_EQ(back, frames);
        // Equal frames alone would not show bytes left unread, from which whatever follows a block
        // would be misread.
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(FrameCodecTest, ARunOfUnchangedFramesTakesOneNumber)
{
    // Frame(3) is not the all-zero frame, so the first one costs a change and the other 4999 are
    // the run. Stored one by one they would take thousands of bytes.
    const std::vector<TInputFrame> frames(5000, Frame(3));
    TByteWriter w;
    TFrameEncoder().Encode(frames, w);
    EXPECT_LE(w.Bytes().size(), 6u);  // the change, then one run
}

TEST(ReplayHeaderTest, EveryFieldComesBackAndUnknownFieldsAreSkipped)
{
    const TReplayHeader h = SampleHeader();
    TByteWriter w;
    WriteHeader(h, w);
    // A field of a later version, which this reader does not know.
    TByteWriter later;
    later.Text("from the future");
    // The unknown record comes after the header's own, so ReadHeader has to pass over it and still
    // return every field read before it.
    w.Record(200, later);
    TByteReader r(w.Bytes(), "header");
    const TReplayHeader back = ReadHeader(r);
    EXPECT_EQ(back.game_version, h.game_version);
    EXPECT_EQ(back.build, h.build);
    EXPECT_EQ(back.setup.seed, h.setup.seed);
    EXPECT_EQ(back.setup.start_clock, h.setup.start_clock);
    ASSERT_EQ(back.setup.weapons.size(), 2u);
    EXPECT_EQ(back.setup.weapons[1].name, "Well");
    EXPECT_EQ(back.setup.weapons[1].velocity, -40.5);
    // 0.06 has no exact binary form, so this exact comparison also fails if the value went through
    // a float on its way; -40.5 would survive that.
    EXPECT_EQ(back.setup.weapons[0].reload, 0.06);
    for (std::int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(back.setup.players[i].name, h.setup.players[i].name);
        EXPECT_EQ(back.setup.players[i].acceleration, h.setup.players[i].acceleration);
        EXPECT_EQ(back.setup.players[i].turn_rate, h.setup.players[i].turn_rate);
        EXPECT_EQ(back.setup.players[i].color, h.setup.players[i].color);
    }
    // Checked with ASSERT, as the lines below index the first event.
    ASSERT_EQ(back.setup.pending_events.size(), 1u);
    EXPECT_EQ(back.setup.pending_events[0].x, -3);
    EXPECT_EQ(back.setup.pending_events[0].power, 30);
    EXPECT_EQ(back.match_first_to, 3);
    EXPECT_EQ(back.match_wins, h.match_wins);
    EXPECT_EQ(back.seats, h.seats);
    EXPECT_EQ(back.date, h.date);
}

TEST(ReplayFileTest, AWholeReplayComesBack)
{
    // 1234 is no multiple of the hash interval, so the frames after the last hash must come back
    // too.
    const TReplay r = SampleReplay(1234);
    const TReplay back = DecodeReplay(EncodeReplay(r));
    EXPECT_EQ(back.frames, r.frames);
    EXPECT_EQ(back.hashes, r.hashes);
    ASSERT_TRUE(back.end);
    EXPECT_EQ(back.end->ticks, 1234);
    EXPECT_EQ(back.end->winner, 2);
    EXPECT_EQ(back.end->state_hash, 0xfeedu);
    EXPECT_EQ(back.cut, "");
    EXPECT_EQ(back.header.setup.seed, r.header.setup.seed);
}

TEST(ReplayFileTest, ACutFilePlaysUpToWhereItEndsAndSaysSo)
{
    const TReplay r = SampleReplay(6000);
    const std::vector<std::uint8_t> whole = EncodeReplay(r);
    // The best result of the three cuts. Of 6000 ticks the last check wants at least 5000 (6000 -
    // 10 * 100), which only the cut nearest the end has to reach.
    std::int32_t longest_cut = 0;
    // (The last bytes are the end's block and the stream's checksum.)
    for (const std::size_t keep : {whole.size() - 8, whole.size() * 3 / 4, whole.size() / 2}) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
        const TReplay back = DecodeReplay(cut);
        EXPECT_FALSE(back.end);
        EXPECT_NE(back.cut.find("the file ends after tick " + std::to_string(back.Ticks())), std::string::npos) << back.cut;
        // This has to stop the test: std::equal below takes its length from back.frames alone and
        // would read past the end of r.frames if more came back than went in.
        ASSERT_LE(back.Ticks(), r.Ticks());
        // What it plays is the game's beginning, with the hashes of that part.
        EXPECT_TRUE(std::equal(back.frames.begin(), back.frames.end(), r.frames.begin()));
        // Hashes and frames must end together: a hash for a tick beyond the last frame could never
        // be checked.
        EXPECT_EQ(back.hashes.size(), static_cast<std::size_t>(back.Ticks() / REPLAY_HASH_EVERY));
        longest_cut = std::max(longest_cut, back.Ticks());
    }
    // The writer hands out its data every ten seconds of play: a file cut
    // at its last byte loses at most those.
    EXPECT_GE(longest_cut, r.Ticks() - 10 * REPLAY_HASH_EVERY);
}

TEST(ReplayFileTest, WhatCannotBeTrustedIsRefusedWithWhatIsWrong)
{
    const std::vector<std::uint8_t> good = EncodeReplay(SampleReplay(300));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "it is not a replay"});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', '\n', 'x'}, "it is not a replay"});
    auto other_format = good;
    // The format number follows the four bytes of the magic.
    other_format[4] = 2;
    cases.push_back({"format 2", other_format, "it is a replay of format 2, and this game reads format 1 only"});
    auto flipped = good;
    // An exclusive or with a nonzero value always changes the byte, whatever it held.
    flipped[good.size() / 2] ^= 0x5a;
    cases.push_back({"a damaged byte", flipped, "it is damaged"});
    // Twelve bytes keep the magic, the two bytes after it and only the first six of the compressed
    // stream, too few to hold the header's names.
    cases.push_back({"cut in its header", std::vector<std::uint8_t>(good.begin(), good.begin() + 12),
                     "the file is cut short before the end of its header"});
    for (const Case& c : cases)
        EXPECT_NE(RefusalOf(c.bytes).find(c.message), std::string::npos) << c.what << ": " << RefusalOf(c.bytes);
}

TEST(ReplayFileTest, HostileNumbersAreRefusedBeforeAnythingIsMadeOfThem)
{
    struct Case {
        const char* what;
        std::function<void(TReplay&)> change;
        const char* message;
    };
    // Each change breaks one rule of an otherwise good replay, so the message tells which check
    // refused it. Five weapons is just one over the limit.
    const std::vector<Case> cases = {
        {"a blast beyond the weapons' range", [](TReplay& r) { r.header.setup.weapons[0].event_power = 100000; },
         "a weapon's event power 100000 is not from 0 to 1500"},
        {"five weapons", [](TReplay& r) { r.header.setup.weapons.resize(5, r.header.setup.weapons[0]); },
         "more than 4 weapons"},
        {"no weapon", [](TReplay& r) { r.header.setup.weapons.clear(); }, "a field the game needs is missing"},
        {"an end that does not fit", [](TReplay& r) { r.end->ticks = 5; }, "the end names 5 ticks after 300 frames"},
        {"a winner who is no seat", [](TReplay& r) { r.end->winner = 9; }, "the winner 9 is no seat"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that no change carries over into the next. Encoding must let
        // the bad value through, since it is the reader's check that is tested.
        TReplay r = SampleReplay(300);
        c.change(r);
        EXPECT_NE(RefusalOf(EncodeReplay(r)).find(c.message), std::string::npos) << c.what << ": " << RefusalOf(EncodeReplay(r));
    }
}

TEST(ReplayFileTest, ARunLongerThanAReplayMayBeIsRefused)
{
    // A block that claims a run of 2^40 frames: refused before any frame is made.
    TByteWriter body, header, block;
    // Put together by hand, because the encoder writes only frames it was given and no test could
    // hold 2^40 of them.
    WriteHeader(SampleHeader(), header);
    body.Record(RECORD_HEADER, header);
    block.Unsigned(std::uint64_t{1} << 40);
    block.Unsigned(std::uint64_t{1} << 41);
    body.Record(RECORD_FRAMES, block);
    std::vector<std::uint8_t> bytes(REPLAY_MAGIC.begin(), REPLAY_MAGIC.end());
    // The prefix stays uncompressed: magic, format, and one more byte, here zero. The compressed
    // records follow it.
    bytes.push_back(REPLAY_FORMAT);
    bytes.push_back(0);
    // ZSTD_compressBound gives room for the worst case, so the compression cannot run out of
    // space; the resize then trims the buffer to the size it returns. Untrimmed, stray zero bytes
    // would follow the stream.
    std::vector<std::uint8_t> packed(ZSTD_compressBound(body.Bytes().size()));
    packed.resize(ZSTD_compress(packed.data(), packed.size(), body.Bytes().data(), body.Bytes().size(), 3));
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    // The body has no end record either, so the text is checked to make sure that the count was
    // what got it refused.
    EXPECT_NE(RefusalOf(bytes).find("is not from 1 to"), std::string::npos) << RefusalOf(bytes);
}
