/*
 * Turns calls on a source into Start and Stop requests to the Audio service, each naming the
 * source and a role. The own clip and the one-shots have separate roles, so one can end without
 * the other.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"

namespace strivane {

void AudioSource::Play() {
    if (IsLive()) {
        _paused = false;
        // Stopping the own clip first makes a repeated Play a restart, not a second copy on top;
        // one-shots sound on.
        Audio::Get().Stop(*this, Audio::Role::OwnClip);
        Audio::Get().Start(*this, clip, Audio::Role::OwnClip);
    }
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    if (IsLive()) {
        Audio::Get().Start(*this, shot, Audio::Role::OneShot);
    }
}

void AudioSource::Stop() {
    _paused = false;
    Audio::Get().Stop(*this, Audio::Role::OwnClip);
    Audio::Get().Stop(*this, Audio::Role::OneShot);
}

bool AudioSource::IsPlaying() const {
    return !_paused && Audio::Get().HasSoundOf(*this);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Audio::Get().Stop(*this, Audio::Role::OwnClip);
}

void AudioListener::OnEnabled() {
    Audio::Get().SetListener(*this);
}

Tween tween::Volume(AudioSource& source, float volume, float seconds) {
    float* const field = &source.volume;
    return To(
        source, [field] { return *field; }, [field](float value) { *field = value; }, volume, seconds);
}

} // namespace strivane
