// Runs the gamepad and settings tests.

#include <SDL.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Only the tests' own virtual pads, which SDL always lets through: a real
    // pad on the machine would otherwise take player 1 from them. No real pad
    // has vendor and product 0.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
