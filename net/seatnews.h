#pragma once
// What a machine's players are told of the seats while a game is played:
// whom the game waits for, which seats the host's computer players play for
// a machine gone silent, and each change as it comes: to this machine of
// its own seats ("The host's computer players play this machine's seats"),
// and to every machine of every seat ("The computer plays for Ann", "Ann
// plays again").

#include "playing/computerplayers.h"
#include "formats/replay.h"
#include "net/packet.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TSeatNews {
public:
    // A game is to start: nobody is waited for, and the host's computer
    // plays no seat of a machine.
    void Reset() { waiting = computer = 0; }
    // What the host says of the seats; seats: this machine's. playing: the
    // game being played here, if the news is of it (not of one about to
    // start), whose changes of person to computer and back are announced.
    void Hear(const TStatusPacket& status, std::uint8_t seats, const TReplayHeader* playing);

    // The seats the host's computer players play (bit s).
    std::uint8_t Computer() const { return computer; }
    // "Ann and Bo" while the game waits for their machines' seats; "" when
    // it waits for none.
    std::string WaitedFor(const std::array<TPlayerData, 4>& players) const;
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }
    std::vector<std::string> TakeAnnouncements() { return std::exchange(announcements, {}); }

private:
    std::uint8_t waiting = 0, computer = 0;
    std::vector<std::string> notes, announcements;
};

// Who plays each seat, for the side panel: the computer at the level the
// start says (seats), the host's computer players for a silent machine
// (computer), this machine's own (mine), or a person ("").
std::array<std::string, 4> PlayedBy(const std::array<TSeatPlayer, 4>& seats, std::uint8_t computer,
                                    const TSeats& mine);
