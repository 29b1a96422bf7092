/*
 * Turns SDL game controller events into presses and releases of the players' actions. Poll drains
 * SDL's queue into Handle, which opens or closes pads and hands button and axis changes to Change;
 * that updates the set of held inputs, gives new ones to a capture if one is set, and lets Sync
 * report differences to the input collector. Buttons and half axes share one numbering, kept by
 * Slot and InputAt, so a pad's state fits in a bitset. The text functions name inputs for the
 * screen and write and read them for the settings file.
 */
#include "app/desktop/gamepads.h"

#include <SDL.h>

#include <bitset>
#include <cctype>
#include <string_view>

namespace {

constexpr std::int32_t kPlayers = 4;

// How far a stick must lean, or a trigger be pulled, before it counts as
// held: a worn stick rests a little off centre, and a light touch on a
// trigger should not drive.
constexpr std::int32_t kDeadZone = 8000;

// Every input of a pad as one number: the buttons, then each axis plus and
// minus.
constexpr std::int32_t kButtons = SDL_CONTROLLER_BUTTON_MAX;
constexpr std::int32_t kAxes = SDL_CONTROLLER_AXIS_MAX;
constexpr std::int32_t kInputs = kButtons + 2 * kAxes;
using TInputSet = std::bitset<kInputs>;

// Gives the bit for an input, or -1 when its index is out of range, so a caller must test the
// result before indexing a set. With 21 buttons, axis 2 minus is 21 + 4 + 1 = 26.
std::int32_t Slot(const TPadInput& input)
{
    if (input.kind == TPadInput::BUTTON)
        return input.index >= 0 && input.index < kButtons ? input.index : -1;
    if (input.index < 0 || input.index >= kAxes)
        return -1;
    return kButtons + 2 * input.index + (input.kind == TPadInput::AXIS_MINUS ? 1 : 0);
}

// Undoes Slot for a slot from 0 to kInputs - 1: with 21 buttons, 26 leaves 5, and 5 / 2 gives axis
// 2 with remainder 1 for minus.
TPadInput InputAt(std::int32_t slot)
{
    if (slot < kButtons)
        return {TPadInput::BUTTON, slot};
    const std::int32_t axis = (slot - kButtons) / 2;
    return {(slot - kButtons) % 2 ? TPadInput::AXIS_MINUS : TPadInput::AXIS_PLUS, axis};
}

bool IsTrigger(std::int32_t axis)
{
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// An input some pad can hold: a trigger only ever pulls one way.
bool Usable(const TPadInput& input)
{
    return Slot(input) >= 0 && !(input.kind == TPadInput::AXIS_MINUS && IsTrigger(input.index));
}

TPadInput Button(SDL_GameControllerButton b)
{
    return {TPadInput::BUTTON, b};
}

TPadInput Axis(SDL_GameControllerAxis a, bool plus)
{
    return {plus ? TPadInput::AXIS_PLUS : TPadInput::AXIS_MINUS, a};
}

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// One input in the settings file's words; absent for anything else.
std::optional<TPadInput> ParseOne(std::string_view word)
{
    word = Trim(word);
    // SDL's axis lookup skips a leading sign, so a word must begin with a letter to keep "+leftx+"
    // out. The cast matters because isalpha is undefined for negative char values.
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word.front())))
        return std::nullopt;
    // A closing sign marks an axis: "leftx-" is looked up as axis "leftx", minus. Without a sign
    // the word can only be a button, so a bare "leftx" is refused.
    const std::string name(word.back() == '+' || word.back() == '-' ? word.substr(0, word.size() - 1) : word);
    if (name.size() == word.size()) {
        const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
        if (b == SDL_CONTROLLER_BUTTON_INVALID)
            return std::nullopt;
        return Button(b);
    }
    const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name.c_str());
    if (a == SDL_CONTROLLER_AXIS_INVALID || !Usable(Axis(a, word.back() == '+')))
        return std::nullopt;
    return Axis(a, word.back() == '+');
}

} // namespace

TPadBinding DefaultPadBinding()
{
    TPadBinding b;
    b[CONTROL_ACCELERATE] = {Button(SDL_CONTROLLER_BUTTON_A), Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true)};
    b[CONTROL_LEFT] = {Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Axis(SDL_CONTROLLER_AXIS_LEFTX, false)};
    b[CONTROL_RIGHT] = {Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Axis(SDL_CONTROLLER_AXIS_LEFTX, true)};
    b[CONTROL_FIRE] = {Button(SDL_CONTROLLER_BUTTON_X), Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)};
    b[CONTROL_WEAPON] = {Button(SDL_CONTROLLER_BUTTON_Y), Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)};
    return b;
}

std::string PadInputName(const TPadInput& input)
{
    static constexpr std::array<const char*, kButtons> kButtonNames = {
        "A",          "B",           "X",          "Y",            "Back",          "Guide",
        "Start",      "Left stick",  "Right stick", "Left shoulder", "Right shoulder", "D-pad up",
        "D-pad down", "D-pad left",  "D-pad right", "Misc",         "Paddle 1",      "Paddle 2",
        "Paddle 3",   "Paddle 4",    "Touchpad"};
    // Minus, then plus; a stick's y axis grows downwards.
    static constexpr std::array<std::array<const char*, 2>, kAxes> kAxisNames = {{
        {"Left stick left", "Left stick right"},
        {"Left stick up", "Left stick down"},
        {"Right stick left", "Right stick right"},
        {"Right stick up", "Right stick down"},
        {"", "Left trigger"},
        {"", "Right trigger"},
    }};
    // This test keeps the index within both tables and keeps the empty trigger names from being
    // returned.
    if (!Usable(input))
        return "Unknown input";
    return input.kind == TPadInput::BUTTON ? kButtonNames[input.index]
                                           : kAxisNames[input.index][input.kind == TPadInput::AXIS_PLUS];
}

std::string PadInputsText(const std::vector<TPadInput>& inputs)
{
    std::string text;
    for (const TPadInput& input : inputs) {
        if (!Usable(input))
            continue;  // nothing a pad has: left out, so that the text reads back
        const char* name =
            input.kind == TPadInput::BUTTON
                ? SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(input.index))
                : SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(input.index));
        if (!name)
            continue;
        if (!text.empty())
            text += ',';
        text += name;
        if (input.kind != TPadInput::BUTTON)
            text += input.kind == TPadInput::AXIS_PLUS ? '+' : '-';
    }
    return text;
}

std::optional<std::vector<TPadInput>> ParsePadInputs(const std::string& text)
{
    std::vector<TPadInput> inputs;
    // Blank text is a valid answer, no inputs at all, and differs from nullopt, which means the
    // text could not be read.
    if (Trim(text).empty())
        return inputs;
    std::string_view rest = text;
    for (;;) {
        const auto comma = rest.find(',');
        const auto input = ParseOne(rest.substr(0, comma));
        // One bad word refuses the whole text, an empty one included: "a,,b" and "a," both give
        // nullopt, while "a, righttrigger+" gives two inputs.
        if (!input)
            return std::nullopt;
        inputs.push_back(*input);
        if (comma == std::string_view::npos)
            return inputs;
        rest.remove_prefix(comma + 1);
    }
}

struct TGamepads::TImpl {
    struct TPad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        // -1 for a pad that found no free place: it is tracked but drives nobody.
        std::int32_t player = -1;
        std::string name;
        TInputSet held;
        // Held inputs that act on nothing until let go: those a capture took,
        // those held as the pad arrived or as its bindings changed.
        TInputSet ignored;
        // The actions this pad has pressed.
        std::array<bool, ACTION_COUNT> pressed{};
    };

    TGamepads& owner;
    TInputCollector& input;
    TPadSettings settings;
    bool started = false;
    std::vector<TPad> pads;

    TImpl(TGamepads& owner, TInputCollector& input, const TPadSettings& settings)
        : owner(owner), input(input), settings(settings)
    {
    }

    TPad* Find(SDL_JoystickID id)
    {
        for (TPad& pad : pads)
            if (pad.id == id)
                return &pad;
        return nullptr;
    }

    const TPad* PadOf(std::int32_t player) const
    {
        if (player < 0)
            return nullptr;
        for (const TPad& pad : pads)
            if (pad.player == player)
                return &pad;
        return nullptr;
    }

    // The player who had this pad; else the first player who never had one,
    // so that a pad unplugged for a moment finds its place free; else the
    // first player without a pad connected.
    std::int32_t ChoosePlayer(const std::string& guid) const
    {
        // Say player 0 is remembered with an unplugged pad and the others with none. That pad gets
        // 0 back when it returns; a pad with another guid gets 1. Once all four have a remembered
        // pad, an unknown one takes the first place whose pad is away.
        for (std::int32_t p = 0; p < kPlayers; ++p)
            if (!PadOf(p) && settings.guid[p] == guid)
                return p;
        for (std::int32_t p = 0; p < kPlayers; ++p)
            if (!PadOf(p) && settings.guid[p].empty())
                return p;
        for (std::int32_t p = 0; p < kPlayers; ++p)
            if (!PadOf(p))
                return p;
        return -1;
    }

    bool Holds(const TPad& pad, TControlSlot action, const TInputSet& inputs) const
    {
        // Any one bound input is enough. The caller picks the set: Sync leaves ignored inputs out,
        // TGamepads::Holds does not. pad.player must not be -1, since it is used as an index.
        for (const TPadInput& input : settings.bindings[pad.player][action]) {
            const std::int32_t slot = Slot(input);
            if (slot >= 0 && inputs[slot])
                return true;
        }
        return false;
    }

    // Presses and lets go of the player's actions to match what the pad
    // holds.
    void Sync(TPad& pad)
    {
        if (pad.player < 0)
            return;
        const TInputSet acting = pad.held & ~pad.ignored;
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
            const auto action = static_cast<TControlSlot>(a);
            const bool held = Holds(pad, action, acting);
            // Only changes are reported, so letting go of one of two inputs held for the same
            // action sends no release while the other is still down.
            if (held == pad.pressed[a])
                continue;
            pad.pressed[a] = held;
            if (held)
                input.Press(pad.player, action, TInputSource::PAD);
            else
                input.Release(pad.player, action, TInputSource::PAD);
        }
    }

    void Change(SDL_JoystickID id, const TInputSet& held)
    {
        TPad* pad = Find(id);
        if (!pad)
            return;
        // Inputs down now that were not before: from {A} to {A, X} this is {X}. An axis moving
        // further the same way adds nothing.
        const TInputSet pressed_now = held & ~pad->held;
        pad->held = held;
        // An ignored input that has been let go leaves the set, so its next press acts.
        pad->ignored &= held;
        if (owner.capture && pressed_now.any()) {
            // Marked before the handler runs, so that the Sync below presses no action for an
            // input the capture took.
            pad->ignored |= pressed_now;
            const std::int32_t player = pad->player;
            for (std::int32_t slot = 0; slot < kInputs; ++slot) {
                if (!pressed_now[slot])
                    continue;
                // A copy: the handler may well clear capture.
                if (auto handler = owner.capture)
                    handler(player, InputAt(slot));
            }
            // The handler may have changed pads, which would leave the old pointer dangling.
            pad = Find(id);
            if (!pad)
                return;
        }
        Sync(*pad);
    }

    static TInputSet AxisHeld(TInputSet held, std::int32_t axis, std::int32_t value)
    {
        // The comparison is strict: 8000 is not held, 8001 holds plus and -8001 holds minus. Both
        // bits are set each time, so a stick thrown across lets go of one side as it takes the
        // other.
        held[kButtons + 2 * axis] = value > kDeadZone;
        held[kButtons + 2 * axis + 1] = value < -kDeadZone;
        return held;
    }

    void Added(std::int32_t device_index)
    {
        // SDL may announce a pad twice as it starts.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
        if (id < 0 || Find(id))
            return;
        SDL_GameController* controller = SDL_GameControllerOpen(device_index);
        if (!controller)
            return;
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
        char guid[33] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid, sizeof guid);

        TPad pad;
        pad.controller = controller;
        pad.id = SDL_JoystickInstanceID(joystick);
        const char* name = SDL_GameControllerName(controller);
        pad.name = name ? name : "";
        for (std::int32_t b = 0; b < kButtons; ++b)
            pad.held[b] = SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b)) != 0;
        for (std::int32_t a = 0; a < kAxes; ++a)
            pad.held =
                AxisHeld(pad.held, a, SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(a)));
        pad.ignored = pad.held;  // what is held already waits to be let go
        // Chosen before guid is written to the settings below, which ChoosePlayer reads to find
        // the pad's former player.
        pad.player = ChoosePlayer(guid);
        pads.push_back(pad);
        if (pad.player < 0)
            return;
        settings.guid[pad.player] = guid;
        settings.name[pad.player] = pad.name;
        if (auto handler = owner.on_assigned)
            handler();
    }

    // The guid and name stay in the settings, which is how ChoosePlayer can give the pad its old
    // player again.
    void Removed(SDL_JoystickID id)
    {
        TPad* pad = Find(id);
        if (!pad)
            return;
        // Without this the actions the pad was holding would stay pressed, as no release can come
        // from it any more.
        if (pad->player >= 0)
            input.ReleaseSource(pad->player, TInputSource::PAD);
        SDL_GameControllerClose(pad->controller);
        pads.erase(pads.begin() + (pad - pads.data()));
    }

    void Handle(const SDL_Event& e)
    {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad SDL puts the device index in which; for a removed one, the instance
            // id that Find looks for.
            Added(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const TPad* pad = Find(e.cbutton.which); pad && e.cbutton.button < kButtons) {
                TInputSet held = pad->held;
                held[e.cbutton.button] = e.cbutton.state == SDL_PRESSED;
                Change(e.cbutton.which, held);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const TPad* pad = Find(e.caxis.which); pad && e.caxis.axis < kAxes)
                Change(e.caxis.which, AxisHeld(pad->held, e.caxis.axis, e.caxis.value));
            break;
        default:
            break;
        }
    }
};

TGamepads::TGamepads(TInputCollector& input, const TPadSettings& settings)
    : impl(std::make_unique<TImpl>(*this, input, settings))
{
    // The hints come before SDL_InitSubSystem so that they are in force as the subsystem starts.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Ctrl+C and the like stay the program's: SDL would turn them into a
    // quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    impl->started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// The pads are let go and closed while the subsystem still runs. The collector is used here, so it
// must outlive this object.
TGamepads::~TGamepads()
{
    for (const TImpl::TPad& pad : impl->pads) {
        if (pad.player >= 0)
            impl->input.ReleaseSource(pad.player, TInputSource::PAD);
        SDL_GameControllerClose(pad.controller);
    }
    impl->pads.clear();
    if (impl->started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void TGamepads::Poll()
{
    if (!impl->started)
        return;
    SDL_PumpEvents();
    SDL_Event e;
    // This empties SDL's whole queue; events of kinds that Handle doesn't list are dropped.
    while (SDL_PollEvent(&e))
        impl->Handle(e);
}

const TPadSettings& TGamepads::Settings() const
{
    return impl->settings;
}

void TGamepads::SetBindings(const std::array<TPadBinding, 4>& bindings)
{
    const std::array<TPadBinding, 4> old = impl->settings.bindings;
    impl->settings.bindings = bindings;
    for (TImpl::TPad& pad : impl->pads) {
        if (pad.player < 0 || old[pad.player] == bindings[pad.player])
            continue;
        // What is held now acts again only once let go and pressed anew.
        pad.ignored = pad.held;
        // With everything held now ignored, this releases each action the pad had pressed under
        // the old bindings.
        impl->Sync(pad);
    }
}

std::string TGamepads::PadName(std::int32_t player) const
{
    const TImpl::TPad* pad = impl->PadOf(player);
    return pad ? pad->name : "";
}

bool TGamepads::Holds(std::int32_t player, TControlSlot action) const
{
    const TImpl::TPad* pad = impl->PadOf(player);
    // Looks at all held inputs, ignored ones too, so an input can show as held here while it
    // presses no action yet.
    return pad && impl->Holds(*pad, action, pad->held);
}
