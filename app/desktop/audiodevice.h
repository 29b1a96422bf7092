#pragma once
// The sound card, through SDL2's audio subsystem (and only that: SDL counts
// each subsystem's starts, so the gamepads' game controller subsystem lives
// on untouched). One output is opened at 48 kHz, stereo, in floats, with a
// buffer of 512 frames (10.7 ms), and its callback has the mixer render each
// buffer: an event posted now plays within about two buffers.
//
// Where SDL cannot start or open any output (no sound card, no sound
// server), the device stays closed and the game plays on in silence,
// without a word.

#include <cstdint>

class TMixer;

class TAudioDevice {
public:
    static constexpr std::int32_t BUFFER_FRAMES = 512;

    // Starts playing the mixer, which must outlive the device. SDL's
    // SDL_AUDIODRIVER hint (or environment variable) picks the driver.
    explicit TAudioDevice(TMixer& mixer);
    ~TAudioDevice();
    TAudioDevice(const TAudioDevice&) = delete;
    TAudioDevice& operator=(const TAudioDevice&) = delete;

    bool Opened() const { return device != 0; }

private:
    TMixer& mixer;
    bool started = false;      // the audio subsystem, by us
    std::uint32_t device = 0;  // SDL's, 0 for none
    void* alsa = nullptr;      // ALSA's library while we keep it quiet
};
