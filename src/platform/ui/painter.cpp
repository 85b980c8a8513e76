/*
 * Turns shapes in an element's own space into coloured vertices in pixels and hands them to the
 * batcher. Begin sets the matrix, the inherited state and the resting scale that later calls rely
 * on, so it must come before an element paints. Finish uploads changed glyph rows, flushes the
 * batches and drops pictures that have gone unused for a minute. A change to any texture is noted
 * in _texturesChanged, which the next flush reads.
 */
#include "platform/ui/painter.h"

#include "platform/base/log.h"
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cmath>

namespace strivane::ui {
namespace {

constexpr double kKeepUnusedSeconds = 60;
/// Widths are rounded up to one of this many for each doubling, so that a picture that grows is not made anew each
/// frame.
constexpr float kWidthsPerOctave = 4;

// For 100 pixels the logarithm is 6.64, rounded up to 6.75 in quarter steps, which gives 107.
// Results run from 8 to 4096.
int TextureWidthFor(float pixels) {
    const float step = std::ceil(std::log2(std::max(pixels, 8.0f)) * kWidthsPerOctave);
    return static_cast<int>(std::min(std::exp2(step / kWidthsPerOctave), 4096.0f));
}

} // namespace

void Painter::Begin(const Element& element, const Inherited& inherited, float canvasPixelsPerUnit) {
    _inherited = inherited;
    _toPixels = inherited.view * element.GetObject().WorldMatrix();
    // An element that is scaled down is most likely on its way to full size, unless it is a tag in the distance.
    const float scale = 1 / (PixelWidth() * canvasPixelsPerUnit);
    // The element's own scale, with the canvas's divided out, is rounded to half doublings: 1.5
    // becomes about 1.41. Shrunken screen elements count as 1. PixelWidth reads _toPixels, which
    // must therefore be set first.
    const float halfOctaves = std::round(2 * std::log2(std::clamp(scale, inherited.inWorld ? 0.25f : 1.0f, 4.0f)));
    _restingPixelsPerUnit = canvasPixelsPerUnit * std::exp2(halfOctaves / 2);
}

void Painter::Finish(Vec2 screenSize) {
    if (const auto rows = _glyphs.TakeChangedRows(); rows.count > 0) {
        const std::size_t start = static_cast<std::size_t>(rows.first) * _glyphs.Side() * Bitmap::kChannels;
        _glyphTexture.Write(0, rows.first, _glyphs.Side(), rows.count, &_glyphs.Pixels()[start]);
        _texturesChanged = true;
    }
    // The exchange clears the flag for this frame; textures dropped below raise it again for the
    // next.
    _batcher.Flush(screenSize, !std::exchange(_texturesChanged, false));
    // A texture made later may have the address of one let go.
    _texturesChanged = std::erase_if(_textures, [now = Clock::Now(TimeBase::Real)](const auto& entry) {
                           return now - entry.second.lastUsed > kKeepUnusedSeconds;
                       }) > 0;
}

Vec2 Painter::Snapped(Vec2 point) const {
    const Vec2 scale(_toPixels[0].x, _toPixels[1].y);
    // Turning or scaling makes the diagonal differ from the resting scale; snapping would then
    // make moving things jitter, so the point is left alone.
    if (glm::distance(scale, Vec2(_restingPixelsPerUnit)) > 1e-3f) {
        return point;
    }
    const Vec2 pixel(TransformPoint(_toPixels, Vec3(point, 0)));
    // At 2 pixels to a unit, a point at pixel 10.3 moves by -0.3 pixels, which is -0.15 units.
    return point + (glm::round(pixel) - pixel) / scale;
}

void Painter::Triangle(const Corner& a, const Corner& b, const Corner& c, const gl::Texture* texture) {
    // Clip, grey and the live mark belong to the batch's state, whereas the inherited alpha goes
    // into the vertices.
    _batcher.Add({texture, _inherited.clip, _inherited.clipRadius, _inherited.grey, _live}, ToVertex(a), ToVertex(b),
                 ToVertex(c));
}

void Painter::Quad(const Area& area, Colour colour, const gl::Texture* texture, const Area& uv) {
    const auto corner = [&](float x, float y) { return Corner{area.At({x, y}), colour, uv.At({x, y})}; };
    Triangle(corner(0, 0), corner(1, 0), corner(1, 1), texture);
    Triangle(corner(0, 0), corner(1, 1), corner(0, 1), texture);
}

void Painter::LiveQuad(const Area& area, Colour colour, const gl::Texture& texture) {
    _live = true;
    Quad(area, colour, &texture, {Vec2(0), Vec2(1)});
    _live = false;
}

const gl::Texture* Painter::TextureOf(const Picture& picture, float width) {
    // Pictures that cannot be scaled share the key 0, so they have one texture for all widths.
    const int pixels = picture.IsScalable() ? TextureWidthFor(width * _restingPixelsPerUnit) : 0;
    // A picture that fails to load keeps its entry without a texture. So the error is logged once,
    // not on each frame, and null is returned for as long as the entry lives.
    const auto [entry, isNew] = _textures.try_emplace({picture, pixels});
    CachedTexture& cached = entry->second;
    cached.lastUsed = Clock::Now(TimeBase::Real);
    if (isNew) {
        _texturesChanged = true;
        try {
            Bitmap bitmap = picture.Rasterise(pixels);
            bitmap.PremultiplyAlpha();
            cached.texture.emplace(bitmap, gl::Sampling{.mipmaps = !picture.IsScalable()});
        } catch (const DataError& error) {
            LogError("{}", error.what());
        }
    }
    return cached.texture ? &*cached.texture : nullptr;
}

Batcher::Vertex Painter::ToVertex(const Corner& corner) const {
    const Colour& colour = corner.colour;
    const float alpha = Clamp01(colour.a * _inherited.alpha);
    // Colours are premultiplied, as the bitmaps are: a channel of 0.5 at alpha 0.5 becomes 64, and
    // byte(1) gives the alpha itself, 128.
    const auto byte = [&](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {Vec2(_toPixels[0]) * corner.position.x + Vec2(_toPixels[1]) * corner.position.y + Vec2(_toPixels[3]),
            corner.uv,
            {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)}};
}

} // namespace strivane::ui
