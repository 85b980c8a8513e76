/*
 * Converts between WAV bytes and Sound. Both directions share Format: the encoder writes its
 * bytes, and the decoder accepts a file whose format chunk begins with the same bytes. The outer
 * RIFF chunk is read like those inside it, once "WAVE" is skipped.
 */
#include "platform/audio/sound.h"

#include "platform/data/data_node.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>

namespace strivane {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in the file");

/// The body of the "fmt " chunk.
struct Format {
    std::uint16_t encoding = 1;
    std::uint16_t channels;
    std::uint32_t rate = kSampleRate;
    // Computed from the fields above, so these must stay declared first: stereo gives 32000 * 2 *
    // 2 = 128000.
    std::uint32_t bytesPerSecond = rate * channels * 2;
    std::uint16_t bytesPerFrame = channels * 2;
    std::uint16_t bits = 16;
};

template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Chunk(std::string_view name, std::string_view body) {
    return fmt::format("{}{}{}", name, BytesOf(static_cast<std::uint32_t>(body.size())), body);
}

/// The body of the chunk of this name; empty when there is none or it is cut short.
std::string_view FindChunk(std::string_view chunks, std::string_view name) {
    constexpr std::size_t kHeaderSize = 8;
    while (chunks.size() >= kHeaderSize) {
        std::uint32_t size = 0;
        std::memcpy(&size, chunks.data() + name.size(), sizeof size);
        // The loop's condition keeps this subtraction from wrapping below zero.
        if (size > chunks.size() - kHeaderSize) {
            break;
        }
        if (chunks.starts_with(name)) {
            return chunks.substr(kHeaderSize, size);
        }
        // Bodies are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14. The minimum
        // covers a last chunk without its pad byte.
        chunks.remove_prefix(std::min(chunks.size(), kHeaderSize + size + size % 2));
    }
    return {};
}

} // namespace

Sound DecodeWav(std::string_view bytes, std::string_view fileName) {
    constexpr std::string_view kKind = "WAVE";
    const std::string_view file = FindChunk(bytes, "RIFF");
    const std::string_view chunks = file.starts_with(kKind) ? file.substr(kKind.size()) : "";
    const std::string_view data = FindChunk(chunks, "data");
    for (const std::uint16_t channels : {1, 2}) {
        const Format format{.channels = channels};
        if (FindChunk(chunks, "fmt ").starts_with(BytesOf(format)) && data.size() >= format.bytesPerFrame) {
            // The division drops an incomplete last frame: 10 bytes of stereo make 10 / 4 = 2
            // frames, so 4 samples.
            Sound sound{channels, std::vector<std::int16_t>(data.size() / format.bytesPerFrame * channels)};
            std::memcpy(sound.samples.data(), data.data(), sound.Frames() * format.bytesPerFrame);
            return sound;
        }
    }
    throw DataError(fmt::format("{}: not a whole WAV file of 16 bits at {} Hz", fileName, kSampleRate));
}

std::string EncodeWav(const Sound& sound) {
    const Format format{.channels = static_cast<std::uint16_t>(sound.channels)};
    const std::string_view data(reinterpret_cast<const char*>(sound.samples.data()),
                                sound.Frames() * format.bytesPerFrame);
    // No pad bytes are needed, since both inner bodies are even in size.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", BytesOf(format)) + Chunk("data", data));
}

} // namespace strivane
