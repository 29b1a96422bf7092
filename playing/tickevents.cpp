/*
 * Turns the events of one tick into sounds, log lines and the end message. CarryOut runs two
 * passes over the same list, first PostSounds if the host has a sink, then TellEvents; both stop
 * at the first GAME_OVER. SoundOf decides which events are heard.
 */
#include "playing/tickevents.h"

#include "audio/sound.h"
#include "game/gameevents.h"
#include "playing/gamehost.h"

namespace {

// What a thing that happened sounds like; false for silence.
bool SoundOf(const TGameEvent& e, TSoundEvent& sound)
{
    // A hit needs no more than this; the other kinds overwrite what differs.
    sound = {TSoundKind::HIT, e.x, 0};
    switch (e.kind) {
    case TGameEventKind::SHOT:
        sound.kind = e.what == EVENT_WELL       ? TSoundKind::SHOT_WELL
                     : e.what == EVENT_OBSTACLE ? TSoundKind::SHOT_OBSTACLE
                                                : TSoundKind::SHOT_EXPLOSION;
        return true;
    case TGameEventKind::BULLET_ENDED:
        sound.kind = e.what == EVENT_EXPLOSION ? TSoundKind::EXPLOSION
                     : e.what == EVENT_WELL    ? TSoundKind::WELL
                                               : TSoundKind::OBSTACLE;
        sound.power = e.power;
        // The kind above falls back to OBSTACLE for any other value, so this range test is what
        // keeps such an end silent.
        return e.what >= EVENT_EXPLOSION && e.what <= EVENT_OBSTACLE;
    case TGameEventKind::OBSTACLE_DUE:
        sound.kind = TSoundKind::OBSTACLE;
        return true;
    case TGameEventKind::HIT:
        return true;
    case TGameEventKind::DEATH:
        sound.kind = TSoundKind::DEATH;
        return true;
    case TGameEventKind::GAME_OVER:
        sound.kind = TSoundKind::WINNER;
        // A game over with a negative player makes no sound.
        return e.player >= 0;
    }
    return false;
}

} // namespace

std::string LogLineOf(const TGameEvent& ended)
{
    // The casts cut off fractions: an end at 12.9, 40.2 reads "Explosion [12, 40]".
    return "Explosion [" + std::to_string(static_cast<std::int32_t>(ended.x)) + ", " +
           std::to_string(static_cast<std::int32_t>(ended.y)) + "]";
}

void PostSounds(const std::vector<TGameEvent>& events, TSoundSink& sounds, std::span<const std::uint64_t> keys)
{
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (TSoundEvent sound; SoundOf(events[i], sound)) {
            // keys runs parallel to events; an event beyond its end, or any event when no keys are
            // given, gets key 0.
            sound.key = i < keys.size() ? keys[i] : 0;
            sounds.Post(sound);
        }
        // Nothing after a game's end is heard, as nothing after it is told.
        if (events[i].kind == TGameEventKind::GAME_OVER)
            return;
    }
}

// The pointer returned points into events, so it is good only while that vector is left unchanged.
const TGameEvent* TellEvents(const TGameState& game, const std::vector<TGameEvent>& events, TGameHost& host,
                             bool announce_end)
{
    for (const TGameEvent& e : events) {
        switch (e.kind) {
        case TGameEventKind::BULLET_ENDED:
            host.LogLine(LogLineOf(e));
            break;
        case TGameEventKind::OBSTACLE_DUE:
            // Lines logged earlier in the same tick are cleared too, as events are told in order.
            host.ClearLog();
            break;
        case TGameEventKind::GAME_OVER:
            if (announce_end)
                host.GameOver(game, e);
            return &e;
        default:
            break;
        }
    }
    return nullptr;
}

const TGameEvent* CarryOut(const TGameState& game, const std::vector<TGameEvent>& events, TGameHost& host,
                           bool announce_end)
{
    // All sounds of the tick are posted before its first log line.
    if (TSoundSink* sounds = host.Sounds())
        PostSounds(events, *sounds);
    return TellEvents(game, events, host, announce_end);
}
