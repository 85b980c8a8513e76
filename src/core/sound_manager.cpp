/*
 * Sets loudness in two ways: fractional levels go to the mixer's "Main" and "Effect", while whole
 * steps and muting go to the sources in AllSound and are stored. The argument's type picks the
 * Volume overload, so 1 is a step and 1.0f a level. The tunes of the menu and the match room take
 * turns.
 */
#include "core/sound_manager.h"

#include "core/const_variable.h"
#include "core/game_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/tween.h"
#include "platform/storage/preferences.h"

#include <algorithm>

namespace strivane {
namespace {

namespace keys = ConstVariable::FilesSetting;

constexpr float kIntroFadeSeconds = 1;

float DecibelsOf(float level) {
    // A level of 0.5 gives the ratio 1, 1 gives 2, and 0 or less gives 0.
    return AudioMixer::Decibels(Clamp01(level) / SoundManager::kNormalLevel);
}

} // namespace

SoundManager& SoundManager::Get() {
    return *GameManager::instance->SoundManager;
}

void SoundManager::OnStart() {
    Volume(StoredLevel(keys::MainSound));
    VolumeEffect(StoredLevel(keys::EffectSound));
}

float SoundManager::StoredLevel(std::string_view key) {
    const float level = Preferences::Get().GetFloat(key, kNormalLevel);
    // An unset key leaves VolumeSound alone. OnStart reads the effects last, so their level is the
    // one kept when both are stored.
    if (Preferences::Get().Has(key)) {
        VolumeSound = level;
    }
    return level;
}

void SoundManager::Volume(float level) {
    AudioMixer::Get().SetLevel("Main", DecibelsOf(level));
}

void SoundManager::VolumeEffect(float level) {
    AudioMixer::Get().SetLevel("Effect", DecibelsOf(level));
}

void SoundManager::Volume(int step) {
    // Step 3 reads value[2], 0.3; step 0 counts as 1 and step 12 as 10, which keeps the index
    // inside the array.
    const float volume = value[std::clamp(step, 1, static_cast<int>(value.size())) - 1];
    for (const Handle<AudioSource>& source : AllSound) {
        source->volume = volume;
    }
    VolumeSound = static_cast<float>(step);
    GameManager::Scurity.WriteInt(keys::VolumeSound, step);
}

void SoundManager::Mute(bool on) const {
    for (const Handle<AudioSource>& source : AllSound) {
        source->mute = on;
    }
    // The stored number says whether sound is on, hence the reverse of `on`.
    GameManager::Scurity.WriteInt(keys::SoundFile, on ? 0 : 1);
    GameManager::instance->SoundGame = on ? Enums::Sound::Disable : Enums::Sound::Enable;
}

void SoundManager::StopSound() const {
    for (const Handle<AudioSource>& source : AllSound) {
        source->Stop();
    }
}

void SoundManager::StartMenuMusic() const {
    // The match room's tune loops, and the way back from it may be any of several.
    Vs->Stop();
    tween::Volume(*Intro, 0, kIntroFadeSeconds);
    MainSound->Play();
}

void SoundManager::StartVersusMusic() const {
    MainSound->Stop();
    if (!Vs->IsPlaying()) {
        Vs->Play();
    }
}

void SoundManager::StopMusic() const {
    MainSound->Stop();
    Vs->Stop();
}

} // namespace strivane
