#pragma once

#include "platform/render/mesh.h"

#include <optional>

namespace strivane {

/// What a model renderer does to the colours of its model.
struct Appearance {
    /// Multiplies them; an alpha below 1 makes a ghost.
    Colour tint;
    /// Is added to them, times its alpha.
    Colour flash = kClear;
    /// How far the middle fades, leaving the outline: 0..1.
    float hollow = 0;
    bool additive = false;

    bool IsSolid() const { return tint.a >= 1 && hollow <= 0 && !additive; }
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    std::uint32_t indexCount = 0;
    /// To the world.
    Mat4 matrix;
    Appearance appearance;
    /// Lit for each pixel, not for each vertex.
    bool fine = false;
    float distance = 0;
    /// Nothing this near, toward the sun, shadows it.
    float shadowGap = 0;

    bool IsSolid() const { return appearance.IsSolid() && mesh->GetMaterial().blend == Blend::Solid; }
};

/// One corner of a particle, relative to the eye.
struct ParticleVertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied.
    std::array<std::uint8_t, 4> colour;
};

/// What one camera is to draw in one frame, as the drawables hand it in.
class DrawList {
public:
    // What the drawables go by

    Vec3 eye;
    Vec3 right;
    Vec3 up;
    /// Relative to the eye.
    Frustum frustum;
    float hazeStart = 0;
    float hazeEnd = 0;
    /// How many pixels a metre covers, a metre away.
    float pixelsPerMetre = 0;
    /// The space whose contents cast the shadows; nothing when there are none.
    std::optional<Frustum> shadowSpace;

    bool Sees(const Bounds& bounds) const {
        return bounds.DistanceTo(eye) < hazeEnd && frustum.MayTouch({bounds.low - eye, bounds.high - eye});
    }
    bool NeedsShadowOf(const Bounds& bounds) const { return shadowSpace && shadowSpace->MayTouch(bounds); }

    // What they hand in

    std::vector<DrawItem> solid;
    std::vector<DrawItem> backdrop;
    std::vector<DrawItem> seeThroughBackdrop;
    std::vector<DrawItem> seeThrough;
    /// The shadows of still casters are kept from frame to frame.
    std::vector<DrawItem> stillCasters;
    std::vector<DrawItem> movingCasters;
    /// Four for each particle.
    std::vector<ParticleVertex> particles;

    void Add(const DrawItem& item) { (item.IsSolid() ? solid : seeThrough).push_back(item); }

    void Clear() {
        for (auto* items : {&solid, &backdrop, &seeThroughBackdrop, &seeThrough, &stillCasters, &movingCasters}) {
            items->clear();
        }
        particles.clear();
    }
};

/// What drawing the last frame took.
struct DrawStatistics {
    int drawCalls = 0;
    /// With those drawn for shadows.
    int triangles = 0;

    void Count(std::size_t indexCount) {
        ++drawCalls;
        triangles += static_cast<int>(indexCount / 3);
    }
};

} // namespace strivane
