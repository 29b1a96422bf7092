/*
 * Plays a recorded game again with nothing drawn and judges whether it still runs the same. The
 * file is read into a TReplay, whose seed sets up the game; a TReplayPlayer then steps through it,
 * with a TSyncTest beside it when a depth is given. Warnings go to err on the way, and the JSON
 * line and the exit status both come from the same three results: matched, cut and failure.
 */
#include "app/sim/replayrun.h"

#include "core/threads.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "game/statehash.h"
#include "formats/buildinfo.h"
#include "playing/replayplayer.h"
#include "formats/replayreader.h"
#include "app/sim/jsonline.h"
#include "app/sim/report.h"
#include "playing/synctest.h"

#include <optional>

#include <exception>
#include <memory>

int RunReplayFile(const std::filesystem::path& file, std::int32_t threads, std::FILE* out, std::FILE* err,
                  std::int32_t synctest)
{
    TReplay replay;
    try {
        replay = ReadReplayFile(file);
    } catch (const std::exception& e) {
        std::fprintf(err, "zozoviriroduva-sim: %s\n", e.what());
        return 2;
    }
    // Another version only warns and leaves the exit status alone: the stored hashes decide
    // whether the game still plays as recorded.
    if (replay.header.game_version != GameVersion())
        std::fprintf(err, "zozoviriroduva-sim: %s: recorded by version %s of the game, and this is %s: it may play differently\n",
                     file.string().c_str(), replay.header.game_version.c_str(), GameVersion());
    // Kept now because the replay is moved into the player below; after that it is read through
    // player.Replay().
    const bool cut = !replay.cut.empty();
    if (cut)
        std::fprintf(err, "zozoviriroduva-sim: %s: %s\n", file.string().c_str(), replay.cut.c_str());

    // Declared before the game, which holds a bare pointer to it, so that the pool is destroyed
    // last.
    const std::unique_ptr<TWorkPool> pool = MakeSweepPool(threads);
    TGame game(replay.header.setup.seed);
    game.State().context.sweeps.pool = pool.get();
    std::optional<TSyncTest> sync;
    if (synctest > 0)
        sync.emplace(game, synctest);
    TReplayPlayer player(game, std::move(replay), sync ? &*sync : nullptr);
    while (player.Step()) {
    }
    const bool matched = !player.Mismatch();
    const std::optional<TSyncFailure> failure = sync ? sync->Failure() : std::nullopt;
    if (failure)
        std::fprintf(err, "zozoviriroduva-sim: %s: %s\n", file.string().c_str(),
                     SyncFailureText(synctest, failure).c_str());
    if (!matched)
        std::fprintf(err, "zozoviriroduva-sim: %s: the game no longer plays as recorded: the state differs at tick %d\n",
                     file.string().c_str(), *player.Mismatch());

    TJsonLine j;
    j.Text("replay", file.filename().string());
    j.Text("seed", HashText(player.Replay().header.setup.seed));
    j.Integer("ticks", player.Tick());
    j.Text("state_hash", HashText(player.Game().Hash()));
    j.Integer("hashes_checked", player.HashesChecked());
    j.Raw("hashes_matched", matched ? "true" : "false");
    j.Raw("cut", cut ? "true" : "false");
    if (sync) {
        j.Integer("synctest", synctest);
        j.Integer("ticks_replayed", sync->Replayed());
        if (failure)
            j.Text("sync_failure", SyncFailureText(synctest, failure));
        else
            j.Raw("sync_failure", "null");
    }
    std::fprintf(out, "%s\n", j.Str().c_str());
    // A cut file whose stored hashes all matched still gives 1, with hashes_matched true and cut
    // true in the JSON.
    return matched && !cut && !failure ? 0 : 1;
}
