#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"

#include <array>

namespace strivane {

/// The music and the sounds that outlast a scene, and the mixer's levels.
class SoundManager : public Component {
public:
    /// The level at which sounds play as they were made.
    static constexpr float kNormalLevel = 0.5f;
    /// The volume steps.
    static constexpr std::array value{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

    /// Short for `*GameManager::instance->SoundManager`.
    static SoundManager& Get();
    static void PlayButtonSound() { Get().ButtonSound->Play(); }

    /// The level or the step that was set last.
    float VolumeSound = 2;
    /// What the steps, Mute and StopSound act on.
    std::vector<Handle<AudioSource>> AllSound;
    /// The music of the start-up, the menu and the match room.
    Handle<AudioSource> Intro;
    Handle<AudioSource> MainSound;
    Handle<AudioSource> Vs;
    Handle<AudioSource> Counter;
    Handle<AudioSource> Droping;
    Handle<AudioSource> Draging;
    Handle<AudioSource> ButtonSound;
    Handle<AudioSource> Close;
    Handle<AudioSource> Coin;

    /// The levels of music and of effects, as they are stored: silent at 0 and below, loudest at 1 and above.
    void Volume(float level);
    void VolumeEffect(float level);
    /// Sets every source to a step from 1 to 10; one outside that range counts as the nearest.
    void Volume(int step);
    void Mute(bool on) const;
    void StopSound() const;

    /// Fades the intro out under the menu's music, which it plays alone.
    void StartMenuMusic() const;
    /// Stops the menu's music for that of the match room, which goes on if it is playing.
    void StartVersusMusic() const;
    /// Stops the music of the menu and of the match room, for a race's own.
    void StopMusic() const;

    void OnStart() override;

    STRIVANE_FIELDS(SoundManager, AllSound, Intro, MainSound, Vs, Counter, Droping, Draging, ButtonSound, Close, Coin)

private:
    float StoredLevel(std::string_view key);
};

} // namespace strivane
