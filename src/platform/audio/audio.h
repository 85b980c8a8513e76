#pragma once

#include "platform/audio/audio_mixer.h"
#include "platform/audio/speaker.h"
#include "platform/audio/voice_bank.h"
#include "platform/scene/handle.h"

namespace strivane {

struct AudioClip;
class AudioListener;
class AudioSource;
class ComponentRegistry;

/// Carries the sources' sounds through the mixer to the speaker. Without a speaker they run their course by the frames'
/// clock all the same, and can be recorded. Game code uses AudioSource and AudioMixer; this is for the engine and
/// tools.
class Audio : public Service<Audio> {
public:
    enum class Output { Speaker, None };

    explicit Audio(Output output);
    static void RegisterComponents(ComponentRegistry& registry);

    /// For the frame loop, after all that may play a sound or change a volume.
    void Advance(double realSeconds);
    /// While paused, nothing is heard and every sound keeps its place.
    void SetPaused(bool paused);

    /// Keeps what a speaker would play from now on: a second of sound for each second of frames, however fast they
    /// run. Only for Output::None.
    void StartRecording() { _recording.emplace(); }
    /// Ends the recording. EncodeWav makes a file of it.
    Sound FinishRecording();
    /// The names of the clips that can be heard now, oldest first.
    std::vector<std::string> AudibleClips() const;

private:
    friend class AudioListener;
    friend class AudioSource;

    enum class Role { OwnClip, OneShot };

    struct Playback {
        VoiceBank::Id voice;
        std::string clipName;
        Role role;
        Handle<const AudioSource> source;
        MixerGroup group;
        /// As its source last had it, for a one-shot may outlive the source.
        float volume;
    };

    void Start(const AudioSource& source, const AudioClip& clip, Role role);
    void Stop(const AudioSource& source, Role role);
    bool HasSoundOf(const AudioSource& source) const;
    void SetListener(const AudioListener& listener);

    float VolumeOf(const AudioSource& source) const;
    static bool IsHeld(const Playback& playback);
    void PlayWithoutSpeaker(double seconds);

    AudioMixer _mixer;
    VoiceBank _voices;
    std::optional<Speaker> _speaker;
    std::vector<Playback> _playbacks;
    Handle<const AudioListener> _listener;
    std::optional<Sound> _recording;
    /// The part of a sample frame that the game's frames so far have left over.
    double _framesOwed = 0;
    bool _paused = false;
};

} // namespace strivane
