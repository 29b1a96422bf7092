/*
 * Feeds a replay's stored frames to the game one by one and compares the game's hash with the
 * stored ones as their ticks come. The first difference sets mismatch, which AtEnd reads, so the
 * next Step returns nothing. The constructor copies the match before Restart overwrites its
 * standing, and the destructor puts that copy back.
 */
#include "playing/replayplayer.h"

#include "game/game.h"
#include "game/gamestate.h"
#include "game/match.h"
#include "game/statehash.h"
#include "formats/buildinfo.h"
#include "playing/tickstepper.h"

#include <string>

TReplayPlayer::TReplayPlayer(TGame& g, TReplay r, TTickStepper* s)
    : game(g), stepper(s), replay(std::move(r)), live_match(std::make_unique<TMatch>(game.State().match))
{
    Restart();
}

TReplayPlayer::~TReplayPlayer()
{
    game.Drop();
    game.State().match = *live_match;
}

void TReplayPlayer::Restart()
{
    game.State().match.first_to = replay.header.match_first_to;
    game.State().match.wins = replay.header.match_wins;
    if (stepper)
        stepper->Start(replay.header.setup);
    else
        game.Start(replay.header.setup);
    tick = 0;
    checked = 0;
    mismatch.reset();
}

void TReplayPlayer::Resume(std::int32_t t)
{
    tick = t;
    mismatch.reset();
}

bool TReplayPlayer::OtherVersion() const
{
    return replay.header.game_version != GameVersion();
}

const std::vector<TGameEvent>* TReplayPlayer::Step()
{
    if (AtEnd())
        return nullptr;
    const TInputFrame& frame = replay.frames[static_cast<std::size_t>(tick)];
    const std::vector<TGameEvent>& events = stepper ? stepper->Step(frame) : game.Step(frame);
    ++tick;
    Check();
    return &events;
}

void TReplayPlayer::Check()
{
    std::optional<std::uint64_t> stored;
    // The first hash belongs to tick REPLAY_HASH_EVERY, so that tick gives k = 0 and twice that
    // gives 1. If the last tick has a periodic hash as well, only the periodic one is compared.
    const std::int32_t k = tick / REPLAY_HASH_EVERY - 1;
    if (tick % REPLAY_HASH_EVERY == 0 && k < static_cast<std::int32_t>(replay.hashes.size()))
        stored = replay.hashes[k];
    else if (replay.end && tick == replay.end->ticks)
        stored = replay.end->state_hash;
    if (!stored)
        return;
    ++checked;
    if (game.Hash() != *stored)
        mismatch = tick;
}
