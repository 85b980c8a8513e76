/*
 * Keeps a list of playbacks, each tying a voice of the bank to the source that started it. Start
 * adds a voice with its playback, and Stop ends those of one source and role. Advance brings
 * volumes, gains and holds up to date, moves the voices by the frames' clock when no speaker is
 * open, and then drops the playbacks whose voices have ended.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"

#include <algorithm>

namespace strivane {

Audio::Audio(Output output) {
    if (output == Output::Speaker) {
        _speaker.emplace(_voices);
    }
}

void Audio::RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource, AudioListener>();
}

void Audio::Advance(double realSeconds) {
    for (Playback& playback : _playbacks) {
        if (playback.source) {
            playback.volume = VolumeOf(*playback.source);
        }
        // The gain is looked up anew, so a level changed in the mixer also reaches sounds whose
        // source is gone.
        _voices.Steer(playback.voice, playback.volume * _mixer.Gain(playback.group), IsHeld(playback));
    }
    if (!_speaker || !_speaker->IsOpen()) {
        PlayWithoutSpeaker(realSeconds);
    }
    std::erase_if(_playbacks, [this](const Playback& playback) { return !_voices.IsAlive(playback.voice); });
    _voices.Sweep();
}

void Audio::PlayWithoutSpeaker(double seconds) {
    // Whole sample frames are played and the fraction is carried over. At 44100 a second, a step
    // of 1/64 s owes 689.0625: 689 are played now and 0.0625 waits for the next call.
    _framesOwed += seconds * kSampleRate;
    const auto frames = static_cast<std::size_t>(_framesOwed);
    _framesOwed -= static_cast<double>(frames);
    if (_recording) {
        std::vector<std::int16_t>& samples = _recording->samples;
        // Two samples make a frame. The new ones start as zeros, so a pause is recorded as silence
        // of the right length.
        samples.resize(samples.size() + frames * 2);
        if (!_paused) {
            _voices.Render(std::span(samples).last(frames * 2));
        }
    } else if (!_paused) {
        _voices.Skip(frames);
    }
}

void Audio::SetPaused(bool paused) {
    _paused = paused;
    if (_speaker) {
        _speaker->SetPaused(paused);
    }
}

Sound Audio::FinishRecording() {
    // Leaves _recording empty, so a call with no recording under way gives an empty Sound.
    return std::exchange(_recording, std::nullopt).value_or(Sound{});
}

std::vector<std::string> Audio::AudibleClips() const {
    std::vector<std::string> names;
    for (const Playback& playback : _playbacks) {
        // The volume is the one last stored by Start or Advance, while the gain and the pauses are
        // read afresh.
        if (!_paused && !IsHeld(playback) && playback.volume * _mixer.Gain(playback.group) > 0) {
            names.push_back(playback.clipName);
        }
    }
    return names;
}

void Audio::Start(const AudioSource& source, const AudioClip& clip, Role role) {
    // Without a sound to play, neither a voice nor a playback is added.
    if (auto sound = clip.Load()) {
        // Only the source's own clip loops; a one-shot from a looping source still ends.
        const VoiceBank::Id voice = _voices.Add(std::move(sound), role == Role::OwnClip && source.loop);
        // The group is fixed here: Advance refreshes the volume but not the group.
        _playbacks.push_back({voice, clip.name, role, source, source.group, VolumeOf(source)});
    }
}

void Audio::Stop(const AudioSource& source, Role role) {
    const auto matches = [&](const Playback& playback) { return playback.source == source && playback.role == role; };
    // The voices are stopped first, because erasing the playbacks loses their ids.
    for (const Playback& playback : _playbacks) {
        if (matches(playback)) {
            _voices.Stop(playback.voice);
        }
    }
    std::erase_if(_playbacks, matches);
}

bool Audio::HasSoundOf(const AudioSource& source) const {
    return std::ranges::any_of(_playbacks, [&](const Playback& playback) { return playback.source == source; });
}

void Audio::SetListener(const AudioListener& listener) {
    _listener = listener;
}

float Audio::VolumeOf(const AudioSource& source) const {
    // Written this way, the test also silences a volume that is not a number.
    if (source.mute || !(source.volume > 0)) {
        return 0;
    }
    // Stays at 1 for a source without a range, or without a live listener to measure from.
    float nearness = 1;
    if (source.range && _listener && _listener->IsLive()) {
        const float distance = glm::distance(source.GetObject().Position(), _listener->GetObject().Position());
        const float full = source.range->x;
        const float silent = source.range->y;
        // With a range of 2 to 10, a distance of 6 gives (10 - 6) / (10 - 2) = 0.5, which is
        // squared to 0.25. If both ends are equal, the division is never reached.
        nearness = distance <= full ? 1 : distance < silent ? (silent - distance) / (silent - full) : 0;
    }
    // Squared, the fall sounds even over the range.
    return std::min(source.volume, 1.0f) * nearness * nearness;
}

// Once its source is gone, a playback is no longer held and runs on.
bool Audio::IsHeld(const Playback& playback) {
    return playback.source && playback.source->IsPaused();
}

} // namespace strivane
