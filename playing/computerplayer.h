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
    std::uint8_t Play(const TSight& sight);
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

    TPlan Think(const TSight& sight);
    void Hold(TControlSlot action, bool want) { held[action] = want; }
    std::uint8_t Held() const;

    std::int32_t seat;
    TBotLevel level;
    TRandomStream random;
    TPlan plan;
    std::int32_t ticks_to_look = 0;
    std::array<bool, ACTION_COUNT> held{};
    // Each seat's heading at the last look, and the looks since it turned.
    std::array<double, 4> last_heading{};
    std::array<std::int32_t, 4> unturned{};
};
