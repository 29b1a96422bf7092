/*
 * Turns the host's successive status packets into text for the players, by comparing each packet's
 * computer mask with the one remembered from the packet before. Hear queues what changed and
 * remembers the new masks; WaitedFor names the seats in the last waiting mask, and PlayedBy works
 * from its arguments alone.
 */
#include "net/seatnews.h"

void TSeatNews::Hear(const TStatusPacket& status, std::uint8_t seats, const TReplayHeader* playing)
{
    waiting = status.waiting;
    // One seat is enough to make these true: with seats 0b0011, a computer mask going from 0b0001
    // to 0b0011 makes no note.
    const bool was = computer & seats, is = status.computer & seats;
    if (is != was)
        notes.emplace_back(is ? "The host's computer players play this machine's seats"
                              : "This machine plays its seats again");
    // The seats the computer plays from the start are no news.
    if (playing)
        for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
            const bool before = computer >> s & 1U, now = status.computer >> s & 1U;
            const auto i = static_cast<std::size_t>(s);
            if (before != now && playing->seats[i] == TSeatPlayer::PERSON)
                announcements.push_back(now ? "The computer plays for " + playing->setup.players[i].name
                                            : playing->setup.players[i].name + " plays again");
        }
    // Stored last, since both comparisons above need the old mask.
    computer = status.computer;
}

std::string TSeatNews::WaitedFor(const std::array<TPlayerData, 4>& players) const
{
    std::string names;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
        if (waiting >> s & 1U) {
            if (!names.empty())
                names += " and ";
            names += players[static_cast<std::size_t>(s)].name;
        }
    return names;
}

std::array<std::string, 4> PlayedBy(const std::array<TSeatPlayer, 4>& seats, std::uint8_t computer,
                                    const TSeats& mine)
{
    std::array<std::string, 4> by;
    for (std::int32_t s = 0; s < FRAME_SEATS; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // The start's choice comes first: a seat that began as the computer's keeps its level
        // whatever the computer mask says.
        if (seats[i] != TSeatPlayer::PERSON)
            by[i] = ComputerSeatName(seats[i] == TSeatPlayer::EASY   ? TBotLevel::EASY
                                     : seats[i] == TSeatPlayer::HARD ? TBotLevel::HARD
                                                                     : TBotLevel::NORMAL);
        else if (computer >> s & 1U)
            by[i] = ComputerSeatName(TBotLevel::NORMAL);
        else
            by[i] = mine[i] ? ComputerSeatName(*mine[i]) : std::string();
    }
    return by;
}
