#pragma once
// A pad the tests plug in and out through SDL's virtual joysticks. SDL maps
// button i to SDL_GameControllerButton i and axis j to SDL_GameControllerAxis
// j. SDL's joystick subsystem (a TGamepads starts it) must outlive the pad.

#include "app/desktop/gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

class VirtualPad {
public:
    // A distinct product gives a distinct GUID.
    VirtualPad(std::string name, std::uint16_t product) : name(std::move(name)), product(product) {}
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void Plug()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = 0x7a7a;
        desc.product_id = product;
        desc.name = name.c_str();
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }

    void Unplug()
    {
        if (!joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }

    void Press(SDL_GameControllerButton b) { SDL_JoystickSetVirtualButton(joystick, b, SDL_PRESSED); }
    void Release(SDL_GameControllerButton b) { SDL_JoystickSetVirtualButton(joystick, b, SDL_RELEASED); }
    // A stick's axis, -32768 to 32767.
    void Lean(SDL_GameControllerAxis a, std::int16_t value) { SDL_JoystickSetVirtualAxis(joystick, a, value); }
    // A trigger, 0 (let go) to 32767 as the game controller API reports it:
    // SDL spreads the whole raw range over that.
    void Pull(SDL_GameControllerAxis trigger, std::int32_t amount)
    {
        SDL_JoystickSetVirtualAxis(joystick, trigger, static_cast<Sint16>(amount * 2 - 32768));
    }

    std::string Guid() const
    {
        char text[33] = {};
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
        return text;
    }

private:
    std::string name;
    std::uint16_t product;
    SDL_Joystick* joystick = nullptr;
};

inline void PrintTo(const TPadInput& input, std::ostream* os)
{
    *os << PadInputName(input);
}
