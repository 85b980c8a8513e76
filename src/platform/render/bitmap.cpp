/*
 * Turns PNG, JPEG and SVG bytes into RGBA pixels, writes pixels back out as a PNG, and reworks
 * them in memory. Decode checks the header and the end mark first, then lets SDL_image decode, and
 * Adopt copies the resulting surface into a Bitmap. RasteriseSvg skips the header checks and joins
 * that path at Adopt, where Blank applies the size limit.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace strivane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. SDL gives no stream for a
// size of 0, which ends in the error.
Stream Open(std::string_view bytes) {
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) {
        throw PictureError("the picture is empty");
    }
    return stream;
}

// The sides are unsigned, so a negative int passed by Blank wraps to a huge number and is refused:
// -1 arrives as 4294967295.
void RequireSaneSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) {
        throw PictureError("the picture has no size or is too large");
    }
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) {
        throw PictureError("the picture is cut short");
    }
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, length)) {
        // Without the cast, a byte above 0x7F could be sign-extended and overwrite the higher
        // bits. The bytes 01 02 give 258.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

/// The decoders make up the rest of a file that ends early.
void RequireEnd(std::string_view bytes, std::string_view mark) {
    // The mark may be followed by other bytes, as it need not be the very last thing.
    if (bytes.rfind(mark) == std::string_view::npos) {
        throw PictureError("the picture is cut short");
    }
}

// The decoders allocate whatever a header asks for, so the header is read here first.

void CheckPng(std::string_view bytes) {
    // The 8 bytes of the signature and the length and type of the first chunk, 4 bytes each, come
    // before the width.
    constexpr std::size_t kSizeOffset = 16;
    RequireSaneSize(BigEndian(bytes, kSizeOffset, 4), BigEndian(bytes, kSizeOffset + 4, 4));
    RequireEnd(bytes, "IEND");
}

void CheckJpeg(std::string_view bytes) {
    constexpr std::uint32_t kFill = 0xFFFF;
    // Markers C0 to CF start a frame, except C4, C8 and CC, which share the range but carry no
    // size.
    const auto startsFrame = [](std::uint32_t marker) {
        return (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
    };
    std::size_t at = 2;
    while (!startsFrame(BigEndian(bytes, at, 2))) {
        // A segment's length counts its own two bytes but not the marker: one at 2 with length 16
        // leads on to 20. Before a fill byte it moves by one. Each step goes forward, so the loop
        // ends at a frame or when BigEndian runs out of bytes.
        at += BigEndian(bytes, at, 2) == kFill ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    // The marker, the length and one byte of precision come first, then the height, then the
    // width.
    RequireSaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    // Searching from the frame on keeps the end mark of a thumbnail in an earlier segment from
    // counting.
    RequireEnd(bytes.substr(at), "\xFF\xD9");
}

// Takes ownership of the surface. Null, as a failed decoder returns, becomes a PictureError with
// SDL's reason.
Bitmap Adopt(SDL_Surface* decoded) {
    Surface rgba(decoded, SDL_FreeSurface);
    if (rgba && (rgba->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(rgba.get()))) {
        // The new surface is made before reset frees the old one. A failed conversion leaves null
        // for the check below.
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) {
        throw PictureError(std::string("the picture is damaged: ") + SDL_GetError());
    }
    Bitmap bitmap = Bitmap::Blank(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // A surface's rows may be padded, so the source advances by pitch while the bitmap's rows
        // lie close together.
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    bitmap.width * Bitmap::kChannels, bitmap.At(0, y));
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::Blank(int width, int height) {
    RequireSaneSize(width, height);
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
        CheckPng(bytes);
        // The temporary stream lasts until the whole expression is done, so it is still open while
        // the decoder reads.
        return Adopt(IMG_LoadPNG_RW(Open(bytes).get()));
    }
    if (bytes.starts_with("\xFF\xD8")) {
        CheckJpeg(bytes);
        return Adopt(IMG_LoadJPG_RW(Open(bytes).get()));
    }
    throw PictureError("the picture is neither a PNG nor a JPEG");
}

Bitmap Bitmap::RasteriseSvg(std::string_view text, int width, int height) {
    if (text.find("<svg") == std::string_view::npos || text.rfind("</svg>") == std::string_view::npos) {
        throw PictureError("the picture is not a whole SVG");
    }
    // A negative side becomes 0 and so sets no limit.
    return Adopt(
        IMG_LoadSizedSVG_RW(Open(text).get(), std::clamp(width, 0, kMaxSide), std::clamp(height, 0, kMaxSide)));
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the pixels without copying them, and saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             kChannels * 8, width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string file;
    // SDL_image writes through this into the string. The 0 passed to IMG_SavePNG_RW keeps it from
    // closing the sink, which has no close function.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &file;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
        throw PictureError(std::string("the picture cannot be encoded: ") + SDL_GetError());
    }
    return file;
}

void Bitmap::PremultiplyAlpha() {
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        for (std::size_t channel = i; pixels[i + 3] != 255 && channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100. Opaque pixels are
            // skipped, as they would not change.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[i + 3] + 127) / 255);
        }
    }
}

void Bitmap::UnpremultiplyAlpha() {
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        const int alpha = pixels[i + 3];
        // Clear pixels stay as they are, since their alpha would be a divisor of 0. The rounding
        // of PremultiplyAlpha is not undone: 100 at alpha 128 comes back as 199, not 200.
        for (std::size_t channel = i; alpha != 0 && channel < i + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Blank(std::max(width / 2, 1), std::max(height / 2, 1));
    // A side of 1 has no neighbour to average with, so the step is 0 and the same pixel counts
    // twice.
    const int toNextColumn = width > 1 ? kChannels : 0;
    const int toNextRow = height > 1 ? width * kChannels : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Spread over the whole picture, also when its size is odd.
            const std::uint8_t* top = At(x * width / half.width, y * height / half.height);
            const std::uint8_t* bottom = top + toNextRow;
            std::uint8_t* mean = half.At(x, y);
            for (int i = 0; i < kChannels; ++i) {
                mean[i] = static_cast<std::uint8_t>(
                    (top[i] + top[i + toNextColumn] + bottom[i] + bottom[i + toNextColumn] + 2) / 4);
            }
        }
    }
    return half;
}

void Bitmap::FlipRows() {
    // The middle row of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(At(0, y), At(0, y) + width * kChannels, At(0, height - 1 - y));
    }
}

} // namespace strivane
