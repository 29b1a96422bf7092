/*
 * Checks the conversions of pad inputs: a list to the text that stands for it, that text back to a
 * list, and a single input to the name a player reads. Button, Plus and Minus build the inputs, so
 * each table sets an input beside its text. The parser gives an optional, which keeps an empty
 * list, a valid result, apart from text it refuses.
 */
#include "app/desktop/gamepads.h"
#include "virtualpad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Inputs = std::vector<TPadInput>;

constexpr TPadInput Button(SDL_GameControllerButton b)
{
    return {TPadInput::BUTTON, b};
}
constexpr TPadInput Plus(SDL_GameControllerAxis a)
{
    return {TPadInput::AXIS_PLUS, a};
}
constexpr TPadInput Minus(SDL_GameControllerAxis a)
{
    return {TPadInput::AXIS_MINUS, a};
}

TEST(PadInputsTest, TextRoundTrip)
{
    const std::vector<std::pair<Inputs, std::string>> cases = {
        {{}, ""},
        {{Button(SDL_CONTROLLER_BUTTON_A)}, "a"},
        {{Button(SDL_CONTROLLER_BUTTON_A), Plus(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), Minus(SDL_CONTROLLER_AXIS_LEFTX)},
         "a,righttrigger+,leftx-"},
        {{Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Plus(SDL_CONTROLLER_AXIS_LEFTY), Button(SDL_CONTROLLER_BUTTON_BACK)},
         "dpleft,lefty+,back"},
    };
    for (const auto& [inputs, text] : cases) {
        EXPECT_EQ(PadInputsText(inputs), text);
        // An optional without a value equals no list, so a refused text fails here even in the
        // first case, where the list is empty.
        EXPECT_EQ(ParsePadInputs(text), inputs) << text;
    }
}

TEST(PadInputsTest, HandWrittenSpacingAndCaseRead)
{
    EXPECT_EQ(ParsePadInputs(" A , rightx- "),
              (Inputs{Button(SDL_CONTROLLER_BUTTON_A), Minus(SDL_CONTROLLER_AXIS_RIGHTX)}));
    EXPECT_EQ(ParsePadInputs("  "), Inputs{});
}

TEST(PadInputsTest, TextThatIsNoListOfInputs)
{
    // An axis needs its sign, last, and a button takes none. One empty item spoils the whole list,
    // and a trigger has no minus.
    for (const char* text : {"bogus", "leftx", "a+", "+leftx+", "-leftx", "a,", ",a", "a,,x", "a;x", "lefttrigger-"})
        EXPECT_EQ(ParsePadInputs(text), std::nullopt) << text;
}

TEST(PadInputsTest, NamesForTheControlsWindow)
{
    // SDL's Y axes grow downwards, so minus is up.
    const std::vector<std::pair<TPadInput, std::string>> cases = {
        {Button(SDL_CONTROLLER_BUTTON_A), "A"},
        {Button(SDL_CONTROLLER_BUTTON_BACK), "Back"},
        {Button(SDL_CONTROLLER_BUTTON_LEFTSTICK), "Left stick"},
        {Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), "Right shoulder"},
        {Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "D-pad left"},
        {Minus(SDL_CONTROLLER_AXIS_LEFTX), "Left stick left"},
        {Minus(SDL_CONTROLLER_AXIS_LEFTY), "Left stick up"},
        {Plus(SDL_CONTROLLER_AXIS_RIGHTY), "Right stick down"},
        {Plus(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), "Right trigger"},
        {Minus(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), "Unknown input"},
        {{TPadInput::BUTTON, 99}, "Unknown input"},
    };
    for (const auto& [input, name] : cases)
        EXPECT_EQ(PadInputName(input), name);
}

} // namespace
