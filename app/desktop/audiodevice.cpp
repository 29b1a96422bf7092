#include "app/desktop/audiodevice.h"

#include "audio/mixer.h"
#include "audio/synth.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>

namespace {

// alsa-lib writes to stderr whatever it fails at, a missing sound card
// included, and SDL loads it without silencing it. A game that finds no
// sound card has nothing to say about it, so while SDL runs on ALSA its
// reports go nowhere.
void SayNothing(const char*, int, const char*, int, const char*, ...) {}

using TAlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using TSetAlsaHandler = int (*)(TAlsaHandler);

TSetAlsaHandler AlsaHandlerSetter(void* alsa)
{
    return alsa ? reinterpret_cast<TSetAlsaHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
}

// ALSA's library as SDL loaded it, kept loaded and quiet; null for any
// other driver.
void* QuietAlsa()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "alsa") != 0)
        return nullptr;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (const TSetAlsaHandler set = AlsaHandlerSetter(alsa))
        set(SayNothing);
    return alsa;
}

void LetAlsaSpeak(void* alsa)
{
    if (!alsa)
        return;
    if (const TSetAlsaHandler set = AlsaHandlerSetter(alsa))
        set(nullptr);
    dlclose(alsa);
}

void Feed(void* mixer, Uint8* stream, int bytes)
{
    static_assert(sizeof(float) == 4);
    static_cast<TMixer*>(mixer)->Render(reinterpret_cast<float*>(stream), bytes / (2 * static_cast<int>(sizeof(float))));
}

} // namespace

TAudioDevice::TAudioDevice(TMixer& mixer_) : mixer(mixer_)
{
    // The audio subsystem starts SDL's events, which would otherwise take
    // Ctrl+C and the like from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    started = true;
    alsa = QuietAlsa();

    SDL_AudioSpec want{};
    want.freq = SOUND_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = BUFFER_FRAMES;
    want.callback = Feed;
    want.userdata = &mixer;
    SDL_AudioSpec got{};
    // No changes allowed: where the card differs, SDL converts, and the
    // mixer always sees its own format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started = false;
        LetAlsaSpeak(alsa);
        alsa = nullptr;
        return;
    }
    SDL_PauseAudioDevice(device, 0);
}

TAudioDevice::~TAudioDevice()
{
    // Closing waits for the callback to return: the mixer is left alone.
    if (device != 0)
        SDL_CloseAudioDevice(device);
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    LetAlsaSpeak(alsa);
}
