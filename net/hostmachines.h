#pragma once
// The machines a host knows, by peer, each in one state:
//
//   CONNECTED --its hello welcomed--> IN_LOBBY --a game starts--> PLAYING
//                                        ^                           |
//                                        +------ the game ends ------+
//
// and GONE from any of them when it leaves, is sent away or refused. One
// welcomed while a game is played is sent that game's start at once: it
// plays its seats back, or watches. A GONE machine is kept with its players
// and seats, to be known again when it comes back; nothing it still sends
// is read.

#include "formats/options.h"
#include "net/lockstep.h"
#include "net/packet.h"

#include <chrono>
#include <cstdint>
#include <vector>

enum class TMachineState { CONNECTED, IN_LOBBY, PLAYING, GONE };

struct THostMachine {
    using Clock = std::chrono::steady_clock;

    // A peer the host has not heard of is no machine yet: GONE.
    TMachineState state = TMachineState::GONE;
    std::uint8_t seats = 0;             // the seats it plays (bit s)
    std::vector<TPlayerData> players;   // as it brought them
    Clock::time_point heard;            // the last packet read from it
    Clock::time_point second;           // the flood count's second
    std::int32_t packets = 0;           // in it

    // Its part of the game being played.
    std::int32_t confirmed = -1;     // the last whole tick it has
    std::int32_t inputs_until = 0;   // the host has its inputs for every tick before
    std::int32_t told_until = 0;     // as last told
    TResend resend;                  // of the game's ticks to it
    TPlayFigures figures;            // how its game goes, as it last said
    TNetPath path = TNetPath::DIRECT;  // how its packets come

    bool Here() const { return state != TMachineState::GONE; }
    bool Playing() const { return state == TMachineState::PLAYING; }

    // The moves between states; each is taken only from the state above it
    // in the drawing, and says whether it was.
    // CONNECTED -> IN_LOBBY, with the seats the host gave it.
    bool Welcome(std::uint8_t given, const std::vector<TPlayerData>& brought);
    // IN_LOBBY -> PLAYING: its part of the game starts afresh.
    bool Start();
    // PLAYING -> IN_LOBBY.
    bool End();
    // Any -> GONE.
    void Leave() { state = TMachineState::GONE; }

    // Counts a packet come now; true once more than most_per_s have come
    // within a second.
    bool Flooding(Clock::time_point now, std::int32_t most_per_s);
};

// What the host does with a packet of this kind from a machine in this
// state: a machine says hello (once: the handler refuses a second), plays
// and hashes while PLAYING, and asks for a game from the lobby or once its
// own has ended. What a machine sends that no machine sends a host is
// dropped; a GONE machine's packets are never read.
TPacketVerdict VerdictFor(TMachineState state, const TPacket& packet);

// Every machine the host has heard of, by peer.
class THostMachines {
public:
    using Clock = THostMachine::Clock;

    // A peer just connected: a machine anew, whatever the peer was before.
    THostMachine& Connect(std::int32_t peer, Clock::time_point now);
    // The peer's machine; GONE for one never heard of.
    THostMachine& operator[](std::int32_t peer);
    // A peer heard of.
    const THostMachine& operator[](std::int32_t peer) const { return machines[static_cast<std::size_t>(peer)]; }

    std::int32_t Count() const { return static_cast<std::int32_t>(machines.size()); }
    std::vector<THostMachine>::iterator begin() { return machines.begin(); }
    std::vector<THostMachine>::iterator end() { return machines.end(); }
    std::vector<THostMachine>::const_iterator begin() const { return machines.begin(); }
    std::vector<THostMachine>::const_iterator end() const { return machines.end(); }

private:
    std::vector<THostMachine> machines;
};
