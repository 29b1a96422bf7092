/*
 * Turns a replay's header into a run of records, each a field number, a length and a value, and
 * back again. WriteHeader sends each value through Field; ReadHeader loops over the records, gives
 * each its own bounded reader and picks the case by its number. Fields may therefore come in any
 * order, except that weapons, players and waiting events fill their lists in the order they stand.
 * Inside one field the order of the calls is the layout, so a write and its matching read have to
 * change together. Once the records run out, ReadHeader checks that the fields a game cannot start
 * without were there.
 */
#include "formats/replayheader.h"

#include <functional>

namespace {

// The fields; numbers are never reused.
enum TField : std::uint8_t {
    VERSION = 1,
    BUILD = 2,
    SEED = 3,
    START_CLOCK = 4,
    WEAPON = 5,  // one per weapon, in order
    PLAYER = 6,  // one per seat, in order
    MATCH = 7,
    SEATS = 8,
    DATE = 9,
    PENDING_EVENT = 10,  // one per event waiting at the start, oldest first
};

// The limit ReadHeader and ReadWeapon pass for every text they read: names, the version and the
// build.
constexpr std::size_t MAX_TEXT = 1000;
// The players' options are taken as "options.txt" gives them; these bounds
// only keep a hostile file's numbers within 32 bits.
constexpr std::int64_t MAX_OPTION = 2147483647;

// The value goes into a buffer of its own first, because its length stands ahead of it in the
// record and is known only once it is written.
void Field(TByteWriter& out, TField field, const std::function<void(TByteWriter&)>& write)
{
    TByteWriter body;
    write(body);
    out.Record(field, body);
}

// ReadWeapon takes the values in this same order. A value added or moved on one side alone would
// make the other read each later one from the wrong place.
void WriteWeapon(const TWeapon& w, TByteWriter& o)
{
    o.Text(w.name);
    o.Unsigned(static_cast<std::uint64_t>(w.event_kind));
    o.Unsigned(static_cast<std::uint64_t>(w.event_power));
    o.Real(w.velocity);
    o.Real(w.recoil);
    o.Real(w.duration);
    o.Unsigned(static_cast<std::uint64_t>(w.bullet_color));
    o.Real(w.reload);
}

// Every value within the range "weapons.txt" allows: a replay plays no
// weapon that the game would refuse.
double InRange(TByteReader& in, const TWeaponRange& range, double x)
{
    if (x < range.low || x > range.high)
        in.Fail(std::string("a weapon's ") + range.field + " is out of its range");
    return x;
}

TWeapon ReadWeapon(TByteReader& in)
{
    TWeapon w;
    w.name = in.Text(MAX_TEXT, "a weapon's name");
    w.event_kind = static_cast<std::int32_t>(in.Within(1, 3, "a weapon's event kind"));
    w.event_power = static_cast<std::int32_t>(in.Within(0, 1500, "a weapon's event power"));
    w.velocity = InRange(in, MUZZLE_SPEED, in.Real("a muzzle speed"));
    w.recoil = InRange(in, RECOIL, in.Real("a recoil"));
    w.duration = InRange(in, FLIGHT_TIME, in.Real("a flight time"));
    w.bullet_color = static_cast<std::int32_t>(in.Within(0, 16777215, "a weapon's colour"));
    w.reload = InRange(in, RELOAD_TIME, in.Real("a reload time"));
    return w;
}

std::int32_t Int32(TByteReader& in, const char* name)
{
    const std::int64_t x = in.Signed();
    // Tested before the cast, which would fold a large number into a wrong small one: 4294967297
    // would turn into 1. The lower bound works out as -2147483648, so the full 32-bit range
    // passes.
    if (x < -MAX_OPTION - 1 || x > MAX_OPTION)
        in.Fail(std::string(name) + " is beyond 32 bits");
    return static_cast<std::int32_t>(x);
}

} // namespace

void WriteHeader(const TReplayHeader& h, TByteWriter& out)
{
    Field(out, VERSION, [&](TByteWriter& o) { o.Text(h.game_version); });
    Field(out, BUILD, [&](TByteWriter& o) { o.Text(h.build); });
    Field(out, SEED, [&](TByteWriter& o) { o.Fixed64(h.setup.seed); });
    Field(out, START_CLOCK, [&](TByteWriter& o) { o.Signed(h.setup.start_clock); });
    // No count is written: the reader learns the number of weapons from how many of these records
    // it meets. The same holds for players and waiting events.
    for (const TWeapon& w : h.setup.weapons)
        Field(out, WEAPON, [&](TByteWriter& o) { WriteWeapon(w, o); });
    for (const TPlayerData& p : h.setup.players)
        Field(out, PLAYER, [&](TByteWriter& o) {
            o.Text(p.name);
            o.Signed(p.acceleration);
            o.Signed(p.turn_rate);
            o.Signed(p.color);
        });
    // One record for the whole match: the length first, then the four win counts in seat order.
    Field(out, MATCH, [&](TByteWriter& o) {
        o.Unsigned(static_cast<std::uint64_t>(h.match_first_to));
        for (std::int32_t w : h.match_wins)
            o.Unsigned(static_cast<std::uint64_t>(w));
    });
    Field(out, SEATS, [&](TByteWriter& o) {
        for (TSeatPlayer s : h.seats)
            o.Unsigned(static_cast<std::uint8_t>(s));
    });
    Field(out, DATE, [&](TByteWriter& o) { o.Signed(h.date); });
    for (const TBulletInfo& e : h.setup.pending_events)
        Field(out, PENDING_EVENT, [&](TByteWriter& o) {
            o.Unsigned(static_cast<std::uint64_t>(e.kind));
            o.Signed(e.x);
            o.Signed(e.y);
            o.Unsigned(static_cast<std::uint64_t>(e.power));
        });
}

TReplayHeader ReadHeader(TByteReader& in)
{
    TReplayHeader h;
    // Bit n is set once field n has been met: VERSION, SEED and PLAYER together give 2 + 8 + 64 =
    // 74.
    std::uint32_t seen = 0;
    std::int32_t players = 0;
    while (!in.AtEnd()) {
        const std::uint8_t field = in.Byte();
        const std::uint64_t length = in.Unsigned();
        if (length > in.Left())
            in.Fail("a field runs past its end");
        // f covers this field's bytes alone, so a value that reads too far fails within its field
        // instead of eating into the next, and bytes that a case leaves unread are passed over.
        TByteReader f = in.Part(length, "the header");
        // A field number can be as high as 255, and shifting a 32-bit value by 32 or more is
        // undefined, so higher numbers are not noted.
        if (field < 32)
            seen |= 1U << field;
        switch (field) {
        case VERSION: h.game_version = f.Text(MAX_TEXT, "the version"); break;
        case BUILD: h.build = f.Text(MAX_TEXT, "the build"); break;
        case SEED: h.setup.seed = f.Fixed64(); break;
        case START_CLOCK: h.setup.start_clock = Int32(f, "the clock at the start"); break;
        case WEAPON:
            if (h.setup.weapons.size() == 4)
                f.Fail("it holds more than 4 weapons");
            h.setup.weapons.push_back(ReadWeapon(f));
            break;
        case PLAYER: {
            // Tested before players is used as an index, which keeps it between 0 and 3.
            if (players == 4)
                f.Fail("it holds more than 4 players");
            TPlayerData& p = h.setup.players[players++];
            p.name = f.Text(MAX_TEXT, "a player's name");
            p.acceleration = Int32(f, "a player's speed up");
            p.turn_rate = Int32(f, "a player's handling");
            p.color = Int32(f, "a player's colour");
            break;
        }
        case MATCH:
            h.match_first_to = static_cast<std::int32_t>(f.Within(0, 1000000, "the match length"));
            for (std::int32_t& w : h.match_wins)
                w = static_cast<std::int32_t>(f.Within(0, 1000000000, "a player's wins"));
            break;
        case SEATS:
            // 0 to 3 are exactly the values of TSeatPlayer, so the cast cannot make one that has
            // no name.
            for (TSeatPlayer& s : h.seats)
                s = static_cast<TSeatPlayer>(f.Within(0, 3, "who played a seat"));
            break;
        case DATE: h.date = f.Signed(); break;
        case PENDING_EVENT: {
            // The list is tested for room before anything is added, so a file cannot push it past
            // its capacity.
            if (static_cast<std::int32_t>(h.setup.pending_events.size()) == TBulletInfoStack::CAPACITY)
                f.Fail("more events wait than the game keeps");
            const auto fn = static_cast<std::int32_t>(f.Within(1, 3, "a waiting event's kind"));
            TBulletInfo e(fn, 0);
            e.x = Int32(f, "a waiting event's place");
            e.y = Int32(f, "a waiting event's place");
            e.power = static_cast<std::int32_t>(f.Within(0, 1500, "a waiting event's power"));
            h.setup.pending_events.push_back(e);
            break;
        }
        default: break;  // a field of a later version
        }
    }
    // BUILD, MATCH, SEATS, DATE and PENDING_EVENT may be absent; they then keep the defaults
    // TReplayHeader gives them.
    for (const TField needed : {VERSION, SEED, START_CLOCK, WEAPON, PLAYER})
        if (!(seen >> needed & 1U))
            in.Fail("a field the game needs is missing");
    // The seen bit tells only that at least one player came, so the exact number is checked apart.
    // More than four has already failed in the loop.
    if (players != 4)
        in.Fail("it holds " + std::to_string(players) + " players, not 4");
    return h;
}
