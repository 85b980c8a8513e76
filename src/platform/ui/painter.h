#pragma once

#include "platform/text/glyph_atlas.h"
#include "platform/ui/batcher.h"
#include "platform/ui/element.h"
#include "platform/ui/picture.h"

namespace strivane::ui {

/// What elements draw with. It takes shapes in an element's own space, applies what the element inherits, and keeps the
/// textures of the pictures and glyphs in use.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Colour colour;
        Vec2 uv;
    };

    /// A whole picture, whose top row is at v = 0.
    static inline const Area kWholePicture{{0, 1}, {1, 0}};

    /// Directs what follows to this element.
    void Begin(const Element& element, const Inherited& inherited, float canvasPixelsPerUnit);
    /// Draws all that was painted.
    void Finish(Vec2 screenSize);

    /// The pixels to a unit to make pictures and glyphs for. It follows the element's scale only in coarse steps.
    float RestingPixelsPerUnit() const { return _restingPixelsPerUnit; }
    /// How opaque the groups above the element leave it.
    float Alpha() const { return _inherited.alpha; }
    /// The width of a pixel in the element's units, now.
    float PixelWidth() const { return 1 / glm::length(Vec2(_toPixels[0])); }
    /// The nearest point that lies on a corner of a pixel, unless the element is turned or scaled.
    Vec2 Snapped(Vec2 point) const;

    void Triangle(const Corner& a, const Corner& b, const Corner& c, const gl::Texture* texture = nullptr);
    void Quad(const Area& area, Colour colour, const gl::Texture* texture = nullptr, const Area& uv = kWholePicture);
    /// A quad of a texture that its owner draws anew each frame, whose bottom row is at v = 0.
    void LiveQuad(const Area& area, Colour colour, const gl::Texture& texture);

    /// The picture's texture, sharp at this width in the element's units; null if it is damaged.
    const gl::Texture* TextureOf(const Picture& picture, float width);
    GlyphAtlas& Glyphs() { return _glyphs; }
    const gl::Texture& GlyphTexture() const { return _glyphTexture; }

private:
    struct CachedTexture {
        std::optional<gl::Texture> texture;
        double lastUsed = 0;
    };

    Batcher::Vertex ToVertex(const Corner& corner) const;

    Batcher _batcher;
    GlyphAtlas _glyphs;
    gl::Texture _glyphTexture{_glyphs.Side(), _glyphs.Side()};
    /// By picture and width.
    std::map<std::pair<Picture, int>, CachedTexture> _textures;

    /// Whether a texture may look otherwise than it did when the last frame was drawn.
    bool _texturesChanged = true;
    bool _live = false;
    Inherited _inherited;
    Mat4 _toPixels;
    float _restingPixelsPerUnit = 1;
};

} // namespace strivane::ui
