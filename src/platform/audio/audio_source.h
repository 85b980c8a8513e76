#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace strivane {

/// Plays clips, in real time whatever the time scale. What it is told in a frame is heard from the end of that frame,
/// and changes of `volume` and `mute` reach the sounds that it is already playing. It plays only while it is live.
class AudioSource : public Component {
public:
    AudioClip clip;
    MixerGroup group;
    /// 0..1.
    float volume = 1;
    /// Plays on unheard.
    bool mute = false;
    bool loop = false;
    bool playOnEnable = false;
    /// If given: full volume up to the first distance from the AudioListener, and none from the second.
    std::optional<Vec2> range;

    STRIVANE_FIELDS(AudioSource, clip, group, volume, mute, loop, playOnEnable, range)

    /// Plays `clip` from its beginning, also when it is already playing.
    void Play();
    /// Plays a clip once, over whatever else it plays. This one is heard to its end even if the source is switched off
    /// or destroyed, as a bomb is by its own bang.
    void PlayOneShot(const AudioClip& shot);
    /// Ends all its sounds.
    void Stop();

    /// Holds its sounds where they are, until Resume or Play.
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    bool IsPaused() const { return _paused; }
    /// Whether any of its sounds is running.
    bool IsPlaying() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool _paused = false;
};

/// The place from which sources with a `range` are heard; usually on the camera. The one enabled last counts, and with
/// none, every source is heard as from close by.
class AudioListener : public Component {
public:
    void OnEnabled() override;
};

namespace tween {

Tween Volume(AudioSource& source, float volume, float seconds);

} // namespace tween
} // namespace strivane
