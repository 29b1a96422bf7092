/*
 * Writes and reads the pieces that several packets share: a player's input, a seat's options and a
 * machine's figures. Each writer has a reader that must take the same fields in the same order.
 * The readers also refuse values that contradict each other, by way of the byte reader's Fail.
 */
#include "net/packetfields.h"

#include <climits>
#include <string>

namespace {

// An input in one byte when no press came with it, as is most often so:
// the actions held, and a bit for each count of presses that follows.
constexpr std::uint8_t kFirePresses = 0x40, kWeaponPresses = 0x80;
// Bits 0 to 5 are left for the actions; a seventh would land on the fire bit.
static_assert(ACTION_COUNT <= 6, "the held actions share a byte with the two press bits");

// Checks the range before narrowing, so a value too large fails instead of wrapping.
std::int32_t Int32(TByteReader& r, const char* name)
{
    const std::int64_t x = r.Signed();
    if (x < INT32_MIN || x > INT32_MAX)
        r.Fail(std::string(name) + " is beyond 32 bits");
    return static_cast<std::int32_t>(x);
}

} // namespace

void WriteInput(TByteWriter& w, const TPlayerInput& in)
{
    // Held 0x05 with two presses of fire and none of weapon gives 0x45, then 0x02; with no presses
    // it is 0x05 alone.
    w.Byte(static_cast<std::uint8_t>(in.held | (in.fire_presses ? kFirePresses : 0) |
                                     (in.weapon_presses ? kWeaponPresses : 0)));
    if (in.fire_presses)
        w.Byte(in.fire_presses);
    if (in.weapon_presses)
        w.Byte(in.weapon_presses);
}

TPlayerInput ReadInput(TByteReader& r)
{
    TPlayerInput in;
    const std::uint8_t first = r.Byte();
    in.held = first & static_cast<std::uint8_t>(~(kFirePresses | kWeaponPresses));
    // Catches bits left between the last action and the press bits when there are fewer than six
    // actions.
    if (in.held >> ACTION_COUNT)
        r.Fail("an input holds actions a player does not have");
    // A count that follows is never 0: one input, one way to write it.
    if (first & kFirePresses && (in.fire_presses = r.Byte()) == 0)
        r.Fail("an input counts no presses of fire");
    // Must come after fire's count, as WriteInput puts them in that order; without its bit, the
    // count keeps its default and no byte is taken.
    if (first & kWeaponPresses && (in.weapon_presses = r.Byte()) == 0)
        r.Fail("an input counts no presses of change weapon");
    return in;
}

void WritePlayer(TByteWriter& w, const TPlayerData& p)
{
    w.Text(p.name);
    w.Signed(p.acceleration);
    w.Signed(p.turn_rate);
    w.Signed(p.color);
}

TPlayerData ReadPlayer(TByteReader& r)
{
    TPlayerData p;
    p.name = r.Text(NET_MAX_NAME, "a name");
    p.acceleration = Int32(r, "a speed up");
    p.turn_rate = Int32(r, "a handling");
    p.color = Int32(r, "a colour");
    return p;
}

void WriteFigures(TByteWriter& w, const TPlayFigures& f)
{
    w.Byte(f.lockstep ? 1 : 0);
    w.Byte(f.input_delay);
    w.Byte(f.last_rollback);
    w.Byte(f.most_rollback);
    w.Unsigned(f.ticks_waited);
}

TPlayFigures ReadFigures(TByteReader& r)
{
    TPlayFigures f;
    f.lockstep = r.Within(0, 1, "the way a machine plays") == 1;
    f.input_delay = static_cast<std::uint8_t>(r.Within(0, NET_MAX_DELAY, "a machine's input delay"));
    f.last_rollback = r.Byte();
    f.most_rollback = r.Byte();
    // The last rollback counts towards the most, so it cannot exceed it.
    if (f.last_rollback > f.most_rollback)
        r.Fail("a machine's last rollback is deeper than its deepest");
    if (f.lockstep && f.most_rollback > 0)
        r.Fail("a machine in lockstep rolls nothing back");
    f.ticks_waited = static_cast<std::uint32_t>(r.Within(0, PACKET_MAX_TICK, "the ticks a machine waited"));
    return f;
}

