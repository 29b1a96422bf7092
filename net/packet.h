#pragma once
// net/: play across machines. Every machine plays the same game from the
// same setup and the same frames (deterministic lockstep); one host (on a
// thread of a hosting window, or the headless server) gathers each seat's
// input for each tick and sends every machine the whole frame of every tick.
// A peer is never trusted: every packet is read with every field checked,
// and one that does not read is dropped and counted, never believed.
//
// This file: the packets, as the machines send them, and their reader.

#include "net/netpath.h"
#include "game/inputframe.h"
#include "formats/options.h"
#include "formats/bytestream.h"
#include "formats/replay.h"
#include "net/protocol.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A packet begins with 'Z', 'N', the protocol and its type; machines of
// another protocol are turned away at Hello.
inline constexpr std::uint8_t NET_PROTOCOL = 4;
// The largest packet read. Inputs and ticks fit one datagram on any path;
// the start, with the events a last game left, may take more (the transport
// sends it reliably, in fragments).
inline constexpr std::size_t NET_MAX_PACKET = 16384;
// The most ticks one packet carries: a machine resends the ticks not yet
// confirmed, so that a lost packet costs nothing.
inline constexpr std::int32_t NET_MAX_TICKS = 32;
inline constexpr std::size_t NET_MAX_NAME = 64;

// A machine asks to play: its build, the players it brings (each a seat's
// options), an optional password.
struct THelloPacket {
    std::string build;
    std::vector<TPlayerData> players;  // 0 to 4: 0 watches
    std::string password;
};

// The host's answer: the seats the machine plays (bit s for seat s), or
// why it is turned away.
struct TWelcomePacket {
    std::uint8_t seats = 0;
    std::string refused;  // "" when welcome
};

// The game begins: what it starts from and who plays each seat, as a
// replay's header says it, and the input delay in ticks.
struct TStartPacket {
    TReplayHeader header;
    std::int32_t input_delay = 0;
    // The game ends after this many ticks, stopped, on every machine
    // alike, if no one has won by then; 0: no limit.
    std::int32_t tick_limit = 0;
    // The games' count (from 0, after 255 again 0): the packets of a game
    // carry it, so that one of the game before that comes late, after this
    // one's start, is known for what it is.
    std::uint8_t game = 0;
};

// A machine's own seats' inputs for the ticks first .. first + count - 1;
// a machine that watches sends none (no seats), only what it has.
struct TInputPacket {
    std::int32_t first = 0;
    std::uint8_t seats = 0;                              // whose inputs these are
    std::vector<std::array<TPlayerInput, 4>> ticks;      // only the seats' entries count
    std::int32_t confirmed = -1;                         // the last whole tick the machine has
    std::uint8_t game = 0;
};

// The host's whole frames for the ticks first .. first + count - 1, and
// the first tick for which the host lacks the receiver's inputs: those
// before it are never sent again.
struct TTicksPacket {
    std::int32_t first = 0;
    std::vector<TInputFrame> frames;
    std::int32_t yours = 0;
    std::uint8_t game = 0;
};

// The state hash after a tick (every tenth confirmed one).
struct THashPacket {
    std::int32_t tick = 0;
    std::uint64_t hash = 0;
    std::uint8_t game = 0;
};

// The host tells every machine whom the game waits for (bit s: seat s has
// been silent a second or more) and which seats the computer plays for a
// machine that has gone. Sent when either changes.
struct TStatusPacket {
    std::uint8_t waiting = 0;
    std::uint8_t computer = 0;
};

// The game went out of step: the host's hash after tick differs from a
// machine's. It carries the host's hashes of the state's parts then, so
// that each machine can tell which part went astray; the game stops.
struct TDesyncPacket {
    std::int32_t tick = 0;
    std::vector<std::uint64_t> parts;
};
inline constexpr std::size_t NET_MAX_PARTS = 16;

// A machine of the lobby: its round trip to the host and the path its
// packets take.
struct TLobbyMachine {
    std::uint16_t round_trip_ms = 0;
    TNetPath path = TNetPath::DIRECT;

    bool operator==(const TLobbyMachine&) const = default;
};

// The lobby as the host sees it, sent to every machine when it changes and
// every second (for the round trips): who plays each seat (an empty seat
// gets a computer player at the start), which machine brought them, each
// machine's round trip and path, and which machine the receiver is.
struct TLobbyPacket {
    std::array<TPlayerData, 4> players{};
    std::uint8_t taken = 0;
    std::array<std::uint8_t, 4> machine_of_seat{};
    std::vector<TLobbyMachine> machines;  // in the order they came
    std::uint8_t you = 0;
};
inline constexpr std::size_t NET_MAX_MACHINES = 16;

// The machines of a lobby that take no seat: they watch.
std::vector<std::size_t> WatchingMachines(const TLobbyPacket& lobby);

// A machine in the lobby asks the host to start the game now.
struct TGoPacket {};

// The input delay follows the round trips as they change: from the tick
// on, every machine takes this delay.
struct TDelayPacket {
    std::int32_t tick = 0;
    std::int32_t input_delay = 1;
    std::uint8_t game = 0;
};

// How a machine's game goes, for the line of numbers its players may show
// over the arena.
struct TPlayFigures {
    bool lockstep = false;
    std::uint8_t input_delay = 0;     // in ticks
    std::uint8_t last_rollback = 0;   // ticks gone back the last time, this game
    std::uint8_t most_rollback = 0;   // the most
    std::uint32_t ticks_waited = 0;   // ticks due that waited for the host, this game

    bool operator==(const TPlayFigures&) const = default;
};

// A machine tells the host how its game goes, every second of a game.
struct TOwnFiguresPacket {
    TPlayFigures figures;
    std::uint8_t game = 0;
};

// The host tells every machine how each machine's game goes, every second
// of a game: the seats it plays (none: it watches), its round trip to the
// host and what it last said.
struct TMachineFigures {
    std::uint8_t seats = 0;
    std::uint16_t round_trip_ms = 0;
    TPlayFigures figures;

    bool operator==(const TMachineFigures&) const = default;
};
struct TFiguresPacket {
    std::vector<TMachineFigures> machines;
    std::uint8_t game = 0;
};

// What the host says as it leaves (the transport's goodbye): it has ended
// its games, or it was told to stop (its window left, SIGTERM). In the lobby,
// or once a game has ended, a machine takes it as a normal end.
inline constexpr std::uint32_t NET_GOODBYE_CLOSED = 0x5A4E0001;

using TPacket = std::variant<THelloPacket, TWelcomePacket, TStartPacket, TInputPacket, TTicksPacket, THashPacket,
                             TStatusPacket, TDesyncPacket, TLobbyPacket, TGoPacket, TDelayPacket, TOwnFiguresPacket,
                             TFiguresPacket>;

// What a side does with a packet that reads: its handler reads it; it is of
// no use in the state the sender or receiver is in (an input of a game that
// has ended, still on its way), and let be; or it is a kind that side is
// never sent, dropped and counted.
enum class TPacketVerdict { READ, IGNORED, DROPPED };

std::vector<std::uint8_t> WritePacket(const TPacket& packet);
// The packet in bytes, or why it is dropped (why_not).
std::optional<TPacket> ReadPacket(std::span<const std::uint8_t> bytes, std::string* why_not = nullptr);
