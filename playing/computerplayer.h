#pragma once
// One computer player: it looks (TSight), decides where to face, whether to
// thrust, which weapon to hold and when to fire, and holds its seat's
// actions as a person's keys would: each tick it returns what it holds. Its
// random choices (aim that wavers, a moment's hesitation) come from a stream
// of its own.
//
// The levels play by the same rules and differ in how often they look
// again, how true they aim and which tactics they know.

#include "playing/sight.h"
#include "core/random.h"
#include "game/inputframe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

enum class TBotLevel { EASY, NORMAL, HARD };

// "Easy", "Normal", "Hard".
std::string LevelName(TBotLevel level);
// Who plays a seat of that level, as the windows say it: "Computer, Hard".
std::string ComputerSeatName(TBotLevel level);
// The level named, in any case; absent for another word.
std::optional<TBotLevel> ParseLevel(const std::string& text);

class TComputerPlayer {
public:
    TComputerPlayer(std::int32_t seat, TBotLevel level, std::uint64_t seed);

    // This tick's decisions: the actions it holds (bit 1 << TControlSlot).
    // ahead is how many ticks the sight is behind the tick the actions are
    // for (0 at one machine; across machines the input delay and the ticks
    // its input goes before its game): the actions it held for those ticks
    // have not yet turned its disc or changed its weapon in what it sees,
    // and it counts them in as a person knows what their fingers did.
    std::uint8_t Play(const TSight& sight, std::int32_t ahead = 0);
    // Lets go of everything (a new world, the seat given back to a person).
    void LetGo();

    std::int32_t Seat() const { return seat; }
    TBotLevel Level() const { return level; }

private:
    struct TPlan {
        double heading = 0.0;  // where to face
        bool thrust = false;   // accelerate once facing it
        bool fire = false;     // fire once facing it
        std::int32_t weapon = 0;
    };

    std::uint8_t Decide(const TSight& sight, const TSeenPlayer& me);
    TPlan Think(const TSight& sight, const TSeenPlayer& me);
    // Itself as it will be once the last ahead ticks' actions have been
    // played: turned by them, the weapon changed by their presses.
    TSeenPlayer Foreseen(const TSeenPlayer& seen, std::int32_t ahead, std::int32_t weapons) const;
    void Hold(TControlSlot action, bool want) { held[action] = want; }
    std::uint8_t Held() const;

    std::int32_t seat;
    TBotLevel level;
    TRandomStream random;
    TPlan plan;
    std::int32_t ticks_to_look = 0;
    std::array<bool, ACTION_COUNT> held{};
    // What it returned for the last ticks, the newest last.
    static constexpr std::size_t MOST_AHEAD = 32;
    std::array<std::uint8_t, MOST_AHEAD + 1> sent{};
    std::size_t sent_count = 0;  // of sent, oldest at (next - sent_count)
    std::size_t next_sent = 0;
    // Each seat's heading at the last look, and the looks since it turned.
    std::array<double, 4> last_heading{};
    std::array<std::int32_t, 4> unturned{};
};
