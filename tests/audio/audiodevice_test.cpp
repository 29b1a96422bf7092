// The audio device through SDL's drivers that need no sound card: "disk"
// writes what the callback renders to a file, "dummy" throws it away.

#include "app/desktop/audiodevice.h"
#include "audio/mixer.h"
#include "app/desktop/gamepads.h"
#include "soundbank.h"
#include "support/tempdir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::int32_t BUFFER = TAudioDevice::BUFFER_FRAMES;
constexpr std::uintmax_t BUFFER_BYTES = 2 * sizeof(float) * BUFFER;

TSoundEvent Explosion()
{
    TSoundEvent e;
    e.kind = TSoundKind::EXPLOSION;
    e.x = 100;
    e.power = 1500;
    return e;
}

// Waits, for at most a generous while, until done says so.
bool WaitFor(const std::function<bool()>& done)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class AudioDeviceTest : public TempDirTest {
protected:
    void TearDown() override
    {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
        TempDirTest::TearDown();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // quit as often as started
    }

    static void UseDriver(const char* driver) { SDL_SetHint(SDL_HINT_AUDIODRIVER, driver); }
    // The disk driver's output file.
    void WriteTo(const std::filesystem::path& file) { setenv("SDL_DISKAUDIOFILE", file.c_str(), 1); }

    TMixer mixer{SharedBank()};
};

// What the device plays is what the mixer renders, buffer by buffer: the
// file of the disk driver holds silence up to the buffer being rendered as
// the explosion was posted (or the next), then the very samples a mixer
// rendering the same event on its own makes.
TEST_F(AudioDeviceTest, PlaysWhatTheMixerRenders)
{
    constexpr std::uintmax_t COMPARED = 40;  // buffers
    const std::filesystem::path file = folder / "out.raw";
    UseDriver("disk");
    WriteTo(file);
    std::uintmax_t before = 0, after = 0;  // buffers written around the post
    {
        std::optional<TAudioDevice> device(std::in_place, mixer);
        ASSERT_TRUE(device->Opened());
        const auto buffers = [&] {
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(file, ec);
            return ec ? 0 : size / BUFFER_BYTES;
        };
        ASSERT_TRUE(WaitFor([&] { return buffers() >= 3; }));
        before = buffers();
        mixer.Post(Explosion());
        after = buffers();
        ASSERT_TRUE(WaitFor([&] { return buffers() >= after + COMPARED + 3; }));
    }
    const std::string bytes = ReadFile(file.string());
    std::vector<float> played(bytes.size() / sizeof(float));
    std::memcpy(played.data(), bytes.data(), played.size() * sizeof(float));

    const auto first = std::find_if(played.begin(), played.end(), [](float s) { return s != 0; });
    ASSERT_NE(first, played.end());
    const auto start = static_cast<std::uintmax_t>(first - played.begin()) / (2 * BUFFER);
    EXPECT_GE(start, before);
    EXPECT_LE(start, after + 1);

    TMixer alone(SharedBank());
    alone.Post(Explosion());
    std::vector<float> expected(2 * BUFFER);
    for (std::uintmax_t b = 0; b < COMPARED; ++b) {
        alone.Render(expected.data(), BUFFER);
        const std::size_t at = 2 * BUFFER * (start + b);
        ASSERT_LE(at + expected.size(), played.size());
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), played.begin() + static_cast<std::ptrdiff_t>(at)))
            << "buffer " << b;
    }
}

TEST_F(AudioDeviceTest, DummyDriverRunsTheCallback)
{
    UseDriver("dummy");
    TAudioDevice device(mixer);
    ASSERT_TRUE(device.Opened());
    mixer.Post(Explosion());
    EXPECT_TRUE(WaitFor([&] { return mixer.Started() == 1; }));
}

// Without any output, the device stays closed, says nothing, leaves SDL's
// audio as it found it, and the game can post as ever.
TEST_F(AudioDeviceTest, NoOutputIsSilenceWithoutAWord)
{
    const struct {
        const char* driver;
        const char* file;
    } cases[] = {
        {"no-such-driver", nullptr},             // SDL cannot start
        {"disk", "/no-such-folder/out.raw"},     // SDL starts but cannot open
    };
    for (const auto& c : cases) {
        UseDriver(c.driver);
        if (c.file)
            WriteTo(c.file);
        testing::internal::CaptureStderr();
        {
            TAudioDevice device(mixer);
            EXPECT_FALSE(device.Opened()) << c.driver;
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << c.driver;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.driver;
        mixer.Post(Explosion());
    }
    EXPECT_EQ(mixer.Dropped(), 0u);
}

// Whatever this machine has, a sound server, a bare sound card or nothing
// at all, a device that cannot open prints nothing.
TEST_F(AudioDeviceTest, TheMachinesOwnOutputOpensOrKeepsQuiet)
{
    testing::internal::CaptureStderr();
    bool opened = false;
    {
        TAudioDevice device(mixer);
        opened = device.Opened();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(opened || said.empty()) << said;
}

// SDL counts each subsystem's starts: the device quits only its own, in
// either order with the gamepads.
TEST_F(AudioDeviceTest, LivesAlongsideTheGamepads)
{
    UseDriver("dummy");
    for (const bool pads_first : {true, false}) {
        TInputCollector input;
        std::optional<TGamepads> pads;
        std::optional<TAudioDevice> device;
        if (pads_first)
            pads.emplace(input);
        device.emplace(mixer);
        if (!pads_first)
            pads.emplace(input);
        ASSERT_TRUE(device->Opened());
        ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);

        if (pads_first) {
            device.reset();
            EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        } else {
            pads.reset();
            EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
            const std::uint64_t started = mixer.Started();
            mixer.Post(Explosion());
            EXPECT_TRUE(WaitFor([&] { return mixer.Started() == started + 1; }));  // still playing
        }
    }
}

} // namespace
