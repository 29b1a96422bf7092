/*
 * Passes the game's frames and hashes to a replay writer and moves the bytes it produces into a
 * file. The writer exists only while a game is being recorded, so its presence is the recording
 * state that the methods test. A failed write drops it, and later calls then do nothing until the
 * next Begin.
 */
#include "playing/recorder.h"

#include "game/game.h"
#include "formats/replayfolder.h"

TReplayRecorder::TReplayRecorder(std::filesystem::path f, bool p) : folder(std::move(f)), prune(p) {}

TReplayRecorder::~TReplayRecorder()
{
    if (Recording())
        Finish(WINNER_STOPPED);
}

void TReplayRecorder::Fail(const std::string& why)
{
    error = "The game is not recorded: " + file.string() + ": " + why + ".";
    writer.reset();
    out.close();
}

void TReplayRecorder::Drain()
{
    std::vector<std::uint8_t>& bytes = writer->Output();
    if (bytes.empty())
        return;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing makes a failed write show in the stream's state here, while the recording can still
    // be ended with a reason.
    out.flush();
    bytes.clear();
    if (!out)
        Fail("it cannot be written (is the disk full?)");
}

void TReplayRecorder::Begin(const TReplayHeader& header, const TGame& game)
{
    if (Recording())
        Finish(WINNER_STOPPED);
    recorded = &game;
    error.clear();
    told = false;
    ticks = 0;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file = NewReplayPath(folder, header.date);
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "The game is not recorded: " + file.string() + " cannot be made.";
        return;
    }
    writer = std::make_unique<TReplayWriter>();
    writer->Begin(header);
    Drain();
}

void TReplayRecorder::Tick(const TInputFrame& frame, std::optional<std::uint64_t> state_hash)
{
    if (!Recording())
        return;
    // Tested before the frame is written, so a replay holds at most REPLAY_MAX_TICKS frames. The
    // message is set after Finish, which may set an error of its own.
    if (ticks >= REPLAY_MAX_TICKS) {
        Finish(WINNER_STOPPED);
        error = "The game is recorded up to its fourth hour only.";
        return;
    }
    writer->Frame(frame);
    if (++ticks % REPLAY_HASH_EVERY == 0) {
        writer->Hash(ticks, state_hash.value_or(recorded->Hash()));
        Drain();
    }
}

void TReplayRecorder::Finish(std::int32_t winner)
{
    if (!Recording())
        return;
    writer->End({ticks, winner, recorded->Hash()});
    Drain();
    // Drain may have failed and dropped the writer; a recording that failed must not go on to
    // prune the older replays.
    if (!Recording())
        return;
    writer.reset();
    out.close();
    if (prune)
        PruneReplays(folder, file);
}

std::string TReplayRecorder::Untold()
{
    if (told)
        return {};
    told = true;
    return error;
}
