/*
 * Opens the default output through SDL, whose audio thread calls Fill to have the VoiceBank render
 * straight into the device's buffer. The constructor ends with a running device or with the
 * subsystem given back, so the destructor has work only in the first case.
 */
#include "platform/audio/speaker.h"

#include "platform/audio/voice_bank.h"
#include "platform/base/log.h"

#include <SDL.h>

#include <utility>

namespace strivane {
namespace {

/// 16 ms, about one frame of the game.
constexpr int kBufferFrames = 512;

void Fill(void* voices, Uint8* buffer, int bytes) {
    // Render counts samples, not bytes: 512 stereo frames are 2048 bytes, so 1024 samples.
    static_cast<VoiceBank*>(voices)->Render({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

} // namespace

Speaker::Speaker(VoiceBank& voices) : _started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = Fill,
                               .userdata = &voices};
    if (_started) {
        // The last 0 allows no change of format, so SDL converts when the hardware wants another.
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (_device == 0) {
        LogInfo("Playing without sound: {}", SDL_GetError());
        // Left running, it would go on looking for devices that the game never opens.
        if (std::exchange(_started, false)) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    // SDL opens a device paused; Fill is not called until this.
    SetPaused(false);
}

Speaker::~Speaker() {
    if (_started) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Speaker::IsOpen() const {
    return _device != 0 && SDL_GetAudioDeviceStatus(_device) != SDL_AUDIO_STOPPED;
}

void Speaker::SetPaused(bool paused) const {
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
    }
}

} // namespace strivane
