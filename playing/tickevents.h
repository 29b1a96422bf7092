#pragma once
// What a driver does with what a tick reported (its events): the sounds go
// to the host's sound sink, the explosions to the log, and a game's end to
// its message. A driver that plays ticks again after a wrong guess posts a
// tick's sounds at once and tells the rest once the host has confirmed the
// tick (TEventLedger, net/).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TGameEvent;
struct TGameState;
class TGameHost;
class TSoundSink;

// The log's line for a bullet's end (BULLET_ENDED): "Explosion [x, y]".
std::string LogLineOf(const TGameEvent& ended);

// Posts the sound of each event that makes one, up to a game's end; keys, when given, holds
// each event's key, which its sound carries so that it can be cut again.
void PostSounds(const std::vector<TGameEvent>& events, TSoundSink& sounds, std::span<const std::uint64_t> keys = {});

// The log, and (unless told not to) the message of a game's end. Returns
// the game-over event, if the tick ended the game.
const TGameEvent* TellEvents(const TGameState& game, const std::vector<TGameEvent>& events, TGameHost& host,
                             bool announce_end = true);

// Both: the sounds, if the host has a sink, then the rest.
const TGameEvent* CarryOut(const TGameState& game, const std::vector<TGameEvent>& events, TGameHost& host,
                           bool announce_end = true);
