#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace strivane {

/// Frames a second, of every clip and of the output.
inline constexpr int kSampleRate = 32000;
/// The sample that stands for 1.
inline constexpr float kFullScale = 32768;

/// Sound in memory: frames of one sample for each channel, left first.
struct Sound {
    int channels = 2;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// Reads a WAV file: 16 bits, mono or stereo, at kSampleRate, not empty. Throws a DataError for anything else.
Sound DecodeWav(std::string_view bytes, std::string_view fileName);
std::string EncodeWav(const Sound& sound);

} // namespace strivane
