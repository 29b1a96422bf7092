/*
 * Drives TGamepads with virtual SDL pads and checks which player each pad serves and what its
 * inputs do. A test changes a pad and then calls Poll, where plugging, presses and releases are
 * noticed and passed to the input collector under the bindings in use. Held reads the result from
 * the collector, while Holds asks the pads themselves; the two differ when an input was down
 * before it could count. The last tests add a running game, where the collected input takes effect
 * at the next Tick.
 */
#include "game/game.h"
#include "app/desktop/gamepads.h"
#include "support/worldfixture.h"
#include "virtualpad.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Held lists actions in this order, so expected lists must follow it. A new action must be added
// here too, or the array's last place is filled with a zero value.
constexpr std::array<TControlSlot, ACTION_COUNT> kActions = {CONTROL_ACCELERATE, CONTROL_LEFT, CONTROL_RIGHT,
                                                             CONTROL_FIRE, CONTROL_WEAPON};

// The pads' object and the pads plugged in; the pads go first, while SDL
// still runs.
class PadRack {
public:
    // The collector is kept by reference, so it must outlive the rack; in both fixtures it is
    // built first.
    explicit PadRack(TInputCollector& input, const TPadSettings& settings = {}) : input(input) { Start(settings); }
    ~PadRack() { Stop(); }

    void Start(const TPadSettings& settings = {})
    {
        pads.emplace(input, settings);
        // Set once the pads' object is made, so only assignments after that are counted; the count
        // runs on over a restart.
        pads->on_assigned = [this] { ++assigned; };
    }
    void Stop()
    {
        plugged.clear();
        pads.reset();
    }

    VirtualPad& Plug(const std::string& name, std::uint16_t product)
    {
        VirtualPad& pad = plugged.emplace_back(name, product);
        pad.Plug();
        // Polled at once, so the pad has its player, if there is one for it, before the test
        // presses anything, and a later press counts as new. The name and product together stand
        // for a pad: the same two in a later run are the same pad again.
        pads->Poll();
        return pad;
    }

    TInputCollector& input;
    std::optional<TGamepads> pads;
    // A deque, as adding a pad leaves references to the earlier ones valid, and tests hold on to
    // what Plug returned.
    std::deque<VirtualPad> plugged;
    int assigned = 0;
};

class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override { session.emplace(1); }
    void TearDown() override
    {
        // The session ends here, before the members are destroyed, so the rack cannot be left to
        // its destructor.
        rack.Stop();
        session.reset();
    }

    TGamepads& Pads() { return *rack.pads; }
    void Poll() { rack.pads->Poll(); }
    // Lets go of the button and presses it again.
    void PressAgain(VirtualPad& pad, SDL_GameControllerButton button)
    {
        // The release gets a Poll of its own, so that the button is seen up before it goes down
        // again.
        pad.Release(button);
        Poll();
        pad.Press(button);
        Poll();
    }

    // The actions player holds, as the game sees them.
    std::vector<TControlSlot> Held(std::int32_t player) const
    {
        std::vector<TControlSlot> held;
        for (const TControlSlot a : kActions)
            if (input.ActionHeld(player, a))
                held.push_back(a);
        return held;
    }

    std::optional<TGame> session;
    TInputCollector input;
    PadRack rack{input};
};

using Actions = std::vector<TControlSlot>;

TEST_F(GamepadsTest, PadsGoToThePlayersInTurnAndActForTheirOwn)
{
    VirtualPad& one = rack.Plug("Pad one", 1);
    VirtualPad& two = rack.Plug("Pad two", 2);
    EXPECT_EQ(Pads().PadName(0), "Pad one");
    EXPECT_EQ(Pads().PadName(1), "Pad two");
    EXPECT_EQ(Pads().PadName(2), "");
    EXPECT_EQ(rack.assigned, 2);
    EXPECT_EQ(Pads().Settings().guid[0], one.Guid());
    EXPECT_EQ(Pads().Settings().guid[1], two.Guid());
    EXPECT_NE(one.Guid(), two.Guid());
    EXPECT_EQ(Pads().Settings().name[1], "Pad two");

    two.Press(SDL_CONTROLLER_BUTTON_A);
    Poll();
    EXPECT_EQ(Held(0), Actions{});
    EXPECT_EQ(Held(1), Actions{CONTROL_ACCELERATE});
}

// What one input does under the default bindings.
struct DefaultCase {
    const char* what;
    std::function<void(VirtualPad&)> press, release;
    std::optional<TControlSlot> action;
};

// The helpers capture by value because their steps run from the table after the helper has
// returned.
std::function<void(VirtualPad&)> Down(SDL_GameControllerButton b)
{
    return [b](VirtualPad& p) { p.Press(b); };
}
std::function<void(VirtualPad&)> Up(SDL_GameControllerButton b)
{
    return [b](VirtualPad& p) { p.Release(b); };
}
std::function<void(VirtualPad&)> Stick(SDL_GameControllerAxis a, std::int16_t v)
{
    return [a, v](VirtualPad& p) { p.Lean(a, v); };
}
std::function<void(VirtualPad&)> Trigger(SDL_GameControllerAxis a, std::int32_t v)
{
    return [a, v](VirtualPad& p) { p.Pull(a, v); };
}

TEST_F(GamepadsTest, DefaultBindingsWithADeadZone)
{
    // The values lie on either side of the dead zones: a trigger at 5000 and a stick at 7000 do
    // nothing, while 20000 acts for the right trigger and the stick's X axis. The left trigger,
    // the stick's Y axis and B have no action by default.
    const std::vector<DefaultCase> cases = {
        {"A", Down(SDL_CONTROLLER_BUTTON_A), Up(SDL_CONTROLLER_BUTTON_A), CONTROL_ACCELERATE},
        {"right trigger", Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000),
         Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), CONTROL_ACCELERATE},
        {"right trigger touched", Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5000),
         Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), std::nullopt},
        {"left trigger", Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000), Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0),
         std::nullopt},
        {"D-pad left", Down(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Up(SDL_CONTROLLER_BUTTON_DPAD_LEFT), CONTROL_LEFT},
        {"D-pad right", Down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Up(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), CONTROL_RIGHT},
        {"stick left", Stick(SDL_CONTROLLER_AXIS_LEFTX, -20000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0), CONTROL_LEFT},
        {"stick right", Stick(SDL_CONTROLLER_AXIS_LEFTX, 20000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0), CONTROL_RIGHT},
        {"stick a little left", Stick(SDL_CONTROLLER_AXIS_LEFTX, -7000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
         std::nullopt},
        {"stick a little right", Stick(SDL_CONTROLLER_AXIS_LEFTX, 7000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
         std::nullopt},
        {"stick down", Stick(SDL_CONTROLLER_AXIS_LEFTY, 20000), Stick(SDL_CONTROLLER_AXIS_LEFTY, 0), std::nullopt},
        {"X", Down(SDL_CONTROLLER_BUTTON_X), Up(SDL_CONTROLLER_BUTTON_X), CONTROL_FIRE},
        {"right shoulder", Down(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Up(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
         CONTROL_FIRE},
        {"Y", Down(SDL_CONTROLLER_BUTTON_Y), Up(SDL_CONTROLLER_BUTTON_Y), CONTROL_WEAPON},
        {"left shoulder", Down(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), Up(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
         CONTROL_WEAPON},
        {"B", Down(SDL_CONTROLLER_BUTTON_B), Up(SDL_CONTROLLER_BUTTON_B), std::nullopt},
    };
    // One pad goes through all the cases, so each must let go of its input before the next begins.
    VirtualPad& pad = rack.Plug("Pad", 1);
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Actions expected = c.action ? Actions{*c.action} : Actions{};
        c.press(pad);
        Poll();
        EXPECT_EQ(Held(0), expected);
        // An empty optional equals no action, so an input without one must leave all five unheld.
        for (const TControlSlot a : kActions)
            EXPECT_EQ(Pads().Holds(0, a), c.action == a) << a;
        c.release(pad);
        Poll();
        EXPECT_EQ(Held(0), Actions{});
    }
}

TEST_F(GamepadsTest, UnpluggingLetsGoOfAllItHeld)
{
    VirtualPad& pad = rack.Plug("Pad", 1);
    pad.Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pad.Lean(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pad.Press(SDL_CONTROLLER_BUTTON_X);
    Poll();
    ASSERT_EQ(Held(0), (Actions{CONTROL_ACCELERATE, CONTROL_LEFT, CONTROL_FIRE}));
    pad.Unplug();
    Poll();
    EXPECT_EQ(Held(0), Actions{});
    EXPECT_EQ(Pads().PadName(0), "");
    EXPECT_FALSE(Pads().Holds(0, CONTROL_FIRE));
    EXPECT_EQ(Pads().Settings().name[0], "Pad");  // remembered for its return
}

TEST_F(GamepadsTest, WhatIsHeldAsAPadArrivesActsOnlyOncePressedAgain)
{
    // Not through rack.Plug, whose Poll would come before the press; here X is already down when
    // the pad is first seen.
    VirtualPad& pad = rack.plugged.emplace_back("Pad", 1);
    pad.Plug();
    pad.Press(SDL_CONTROLLER_BUTTON_X);
    Poll();
    ASSERT_EQ(Pads().PadName(0), "Pad");
    EXPECT_EQ(Held(0), Actions{});
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    Poll();
    EXPECT_EQ(Held(0), Actions{CONTROL_ACCELERATE});
    PressAgain(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(Held(0), (Actions{CONTROL_ACCELERATE, CONTROL_FIRE}));
}

TEST_F(GamepadsTest, APadThatComesBackGoesToItsPlayer)
{
    VirtualPad& one = rack.Plug("Pad one", 1);
    VirtualPad& two = rack.Plug("Pad two", 2);
    one.Unplug();
    two.Unplug();
    Poll();
    // The second pad returns first. By order of arrival it would go to player 1, yet it must get
    // player 2 back.
    two.Plug();
    Poll();
    EXPECT_EQ(Pads().PadName(0), "");
    EXPECT_EQ(Pads().PadName(1), "Pad two");
    two.Press(SDL_CONTROLLER_BUTTON_A);
    Poll();
    EXPECT_EQ(Held(1), Actions{CONTROL_ACCELERATE});
    EXPECT_EQ(Held(0), Actions{});
}

TEST_F(GamepadsTest, TheNextRunRemembersWhosePadItIs)
{
    rack.Plug("Pad one", 1);
    rack.Plug("Pad two", 2);
    // A copy, since Stop destroys the object the settings came from. Only these settings link the
    // two runs; the pads plugged in afterwards are new objects.
    const TPadSettings saved = Pads().Settings();
    rack.Stop();
    rack.Start(saved);
    rack.Plug("Pad two", 2);
    EXPECT_EQ(Pads().PadName(0), "");
    EXPECT_EQ(Pads().PadName(1), "Pad two");
    // A new pad leaves player 1's place to the pad that player had.
    rack.Plug("Pad three", 3);
    EXPECT_EQ(Pads().PadName(2), "Pad three");
    // Pad four takes player 4, the last without a pad on record, so Pad five gets the place kept
    // for Pad one.
    rack.Plug("Pad four", 4);
    rack.Plug("Pad five", 5);  // no one left who never had a pad
    EXPECT_EQ(Pads().PadName(0), "Pad five");
}

TEST_F(GamepadsTest, CaptureTakesANewInputAndPressesNothing)
{
    std::vector<std::pair<std::int32_t, TPadInput>> taken;
    // While this is set, a new input goes to it instead of to the game.
    Pads().capture = [&](std::int32_t player, const TPadInput& input) { taken.emplace_back(player, input); };
    VirtualPad& pad = rack.Plug("Pad", 1);
    pad.Press(SDL_CONTROLLER_BUTTON_X);
    Poll();
    pad.Lean(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    Poll();
    pad.Lean(SDL_CONTROLLER_AXIS_LEFTX, -30000);  // held already: nothing new
    Poll();
    using Taken = std::vector<std::pair<std::int32_t, TPadInput>>;
    EXPECT_EQ(taken, (Taken{{0, {TPadInput::BUTTON, SDL_CONTROLLER_BUTTON_X}},
                            {0, {TPadInput::AXIS_MINUS, SDL_CONTROLLER_AXIS_LEFTX}}}));
    EXPECT_EQ(Held(0), Actions{});

    // What the capture took acts only once let go and pressed again.
    Pads().capture = nullptr;
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    Poll();
    // No left turn: the stick has leaned since the capture and was not let go.
    EXPECT_EQ(Held(0), Actions{CONTROL_ACCELERATE});
    PressAgain(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(Held(0), (Actions{CONTROL_ACCELERATE, CONTROL_FIRE}));
    EXPECT_EQ(taken.size(), 2u);
}

TEST_F(GamepadsTest, AFifthPadHasNoPlayerButCanBeCaptured)
{
    for (std::uint16_t i = 1; i <= 4; ++i)
        rack.Plug("Pad " + std::to_string(i), i);
    VirtualPad& fifth = rack.Plug("Pad 5", 5);
    EXPECT_EQ(rack.assigned, 4);
    fifth.Press(SDL_CONTROLLER_BUTTON_A);
    Poll();
    for (std::int32_t p = 0; p < 4; ++p)
        EXPECT_EQ(Held(p), Actions{}) << p;
    std::vector<std::int32_t> players;
    Pads().capture = [&](std::int32_t player, const TPadInput&) { players.push_back(player); };
    fifth.Press(SDL_CONTROLLER_BUTTON_B);
    Poll();
    // -1 stands for no player. A was down before the capture began, so only B is reported.
    EXPECT_EQ(players, std::vector<std::int32_t>{-1});
}

TEST_F(GamepadsTest, NewBindingsLetGoOfTheOldAndActOnTheNextPress)
{
    VirtualPad& pad = rack.Plug("Pad", 1);
    pad.Press(SDL_CONTROLLER_BUTTON_X);
    pad.Press(SDL_CONTROLLER_BUTTON_B);
    Poll();
    ASSERT_EQ(Held(0), Actions{CONTROL_FIRE});
    std::array<TPadBinding, 4> bindings = Pads().Settings().bindings;
    bindings[0][CONTROL_FIRE] = {{TPadInput::BUTTON, SDL_CONTROLLER_BUTTON_B}};
    // Fire moves from X, which is down, to B, which is down as well. The old hold ends inside this
    // call, without a Poll, and B must not fire in its stead until it is pressed anew.
    Pads().SetBindings(bindings);
    EXPECT_EQ(Pads().Settings().bindings, bindings);
    EXPECT_EQ(Held(0), Actions{});
    EXPECT_TRUE(Pads().Holds(0, CONTROL_FIRE));  // B, held all along

    pad.Release(SDL_CONTROLLER_BUTTON_B);
    pad.Release(SDL_CONTROLLER_BUTTON_X);
    Poll();
    // X has lost its action and must now do nothing.
    pad.Press(SDL_CONTROLLER_BUTTON_X);
    Poll();
    EXPECT_EQ(Held(0), Actions{});
    pad.Press(SDL_CONTROLLER_BUTTON_B);
    Poll();
    EXPECT_EQ(Held(0), Actions{CONTROL_FIRE});
}

// A running game with the pads.
class PadGameTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        StartGame();
        Calm();
    }
    void TearDown() override
    {
        rack.Stop();
        WorldTest::TearDown();
    }

    PadRack rack{input};
};

TEST_F(PadGameTest, APressAcceleratesAndTheStickTurnsPastItsDeadZone)
{
    VirtualPad& pad = rack.Plug("Pad", 1);
    pad.Press(SDL_CONTROLLER_BUTTON_A);
    rack.pads->Poll();
    Tick();
    EXPECT_NEAR(Game().Player(0)->vel.x, 5.0, 1e-12);  // 500 px/s^2 for 10 ms, heading 0
    pad.Release(SDL_CONTROLLER_BUTTON_A);
    pad.Lean(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    rack.pads->Poll();
    Tick();
    // One tick of turning left changes the heading by 0.05.
    EXPECT_DOUBLE_EQ(Game().Player(0)->rot, -0.05);
    // Back inside the dead zone, the stick stops the turn without having to return to 0.
    pad.Lean(SDL_CONTROLLER_AXIS_LEFTX, -7000);
    rack.pads->Poll();
    Tick();
    EXPECT_DOUBLE_EQ(Game().Player(0)->rot, -0.05);
    EXPECT_LT(Game().Player(0)->vel.x, 5.0);  // A let go: the drag only slows it
}

TEST_F(PadGameTest, FireShootsAtTheNextTickAndAgainWhileHeldOnceReloaded)
{
    VirtualPad& pad = rack.Plug("Pad", 1);
    pad.Press(SDL_CONTROLLER_BUTTON_X);
    rack.pads->Poll();
    // Poll only collects the press; the shot comes with the tick.
    EXPECT_EQ(Count(Game().shots), 0);
    Tick();
    EXPECT_EQ(Count(Game().shots), 1);
    Tick();
    EXPECT_EQ(Count(Game().shots), 1);  // reloading
    // Set by hand instead of waiting for the reload; X is still down, so the next tick fires.
    Game().Player(0)->reload = 0;
    Tick();
    EXPECT_EQ(Count(Game().shots), 2);
    pad.Release(SDL_CONTROLLER_BUTTON_X);
    rack.pads->Poll();
    // Ready to fire again, so that a missing shot can only be due to the release.
    Game().Player(0)->reload = 0;
    Tick();
    EXPECT_EQ(Count(Game().shots), 2);
}

} // namespace
