#include "platform/audio/voice_bank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace strivane {
namespace {

/// The most that a gain changes in one frame: from full to nothing in 10 ms.
constexpr float kGlide = 1 / (0.010f * kSampleRate);
/// 1 dB short of full scale, which leaves room for a device's resampling.
constexpr float kCeiling = 0.89f * kFullScale;
/// The limiter lets go over about 150 ms, slowly enough to leave the shape of a bass note alone.
constexpr float kRelease = 1 / (0.150f * kSampleRate);

} // namespace

VoiceBank::Id VoiceBank::Add(std::shared_ptr<const Sound> sound, bool loop) {
    const std::lock_guard lock(_mutex);
    _voices.emplace(++_lastId, Voice{.sound = std::move(sound), .loop = loop});
    return _lastId;
}

void VoiceBank::Steer(Id id, float gain, bool held) {
    const std::lock_guard lock(_mutex);
    if (const auto found = _voices.find(id); found != _voices.end() && !found->second.stopped) {
        Voice& voice = found->second;
        voice.held = held;
        voice.wantedGain = held ? 0 : gain;
        // An effect keeps its attack. A loop's first sample continues its last, so it is no place to start at once.
        if (!std::exchange(voice.started, true) && !voice.loop) {
            voice.gain = voice.wantedGain;
        }
    }
}

void VoiceBank::Stop(Id id) {
    const std::lock_guard lock(_mutex);
    if (const auto found = _voices.find(id); found != _voices.end()) {
        found->second.stopped = true;
        found->second.wantedGain = 0;
    }
}

bool VoiceBank::IsAlive(Id id) const {
    const std::lock_guard lock(_mutex);
    const auto found = _voices.find(id);
    return found != _voices.end() && !found->second.stopped && !found->second.HasEnded();
}

void VoiceBank::Sweep() {
    const std::lock_guard lock(_mutex);
    std::erase_if(_voices, [](const auto& entry) { return entry.second.HasEnded(); });
}

void VoiceBank::Render(std::span<std::int16_t> output) {
    const std::lock_guard lock(_mutex);
    while (!output.empty()) {
        std::array<float, 1024> block{};
        const std::span sum(block.data(), std::min(block.size(), output.size()));
        for (auto& [id, voice] : _voices) {
            voice.AddTo(sum);
        }
        Limit(sum, output);
        output = output.subspan(sum.size());
    }
}

void VoiceBank::Skip(std::size_t frames) {
    const std::lock_guard lock(_mutex);
    for (auto& [id, voice] : _voices) {
        voice.gain = voice.wantedGain;
        if (voice.IsMoving()) {
            voice.Move(frames);
        }
    }
}

void VoiceBank::Voice::Move(std::size_t frames) {
    position += frames;
    if (loop && position >= sound->Frames()) {
        position %= sound->Frames();
    }
}

void VoiceBank::Voice::AddTo(std::span<float> sum) {
    const auto channels = static_cast<std::size_t>(sound->channels);
    for (std::size_t i = 0; i < sum.size() && IsMoving(); i += 2) {
        gain = std::clamp(wantedGain, gain - kGlide, gain + kGlide);
        const std::int16_t* frame = &sound->samples[position * channels];
        sum[i] += gain * frame[0];
        sum[i + 1] += gain * frame[channels - 1];
        Move(1);
    }
}

void VoiceBank::Limit(std::span<const float> sum, std::span<std::int16_t> output) {
    for (std::size_t i = 0; i < sum.size(); i += 2) {
        const float peak = std::max({std::abs(sum[i]), std::abs(sum[i + 1]), kCeiling});
        _limiterGain = std::min(_limiterGain + (1 - _limiterGain) * kRelease, kCeiling / peak);
        output[i] = static_cast<std::int16_t>(std::lrint(sum[i] * _limiterGain));
        output[i + 1] = static_cast<std::int16_t>(std::lrint(sum[i + 1] * _limiterGain));
    }
}

} // namespace strivane
