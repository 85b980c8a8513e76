#pragma once

#include "platform/data/data_node.h"
#include "platform/render/mesh.h"
#include "platform/render/shape.h"

#include <optional>

namespace strivane {

/// A field that names an SVG below "pictures", without its ending, to lay on a surface.
struct SurfacePicture {
    /// Null where there is no GL.
    std::shared_ptr<const gl::Texture> texture;

    static SurfacePicture FromData(const DataNode& node);
};

/// How a shape of a model is coloured. A group hands it down to its children; docs/models.md describes the fields.
struct Paint {
    Colour colour;
    std::optional<Colour> bottom;
    float shade = 0.12f;
    float glow = 0;
    float gloss = 0;
    float detail = 1;
    bool facets = false;
    std::optional<Blend> blend;
    std::optional<SurfacePicture> picture;
    Vec2 tile;

    STRIVANE_FIELDS(Paint, colour, bottom, shade, glow, gloss, detail, facets, blend, picture, tile)
};

/// Adds the shape, painted and then moved by the matrix, to the mesh of its material.
void AddPaintedShape(std::vector<Mesh>& meshes, const Shape& shape, const Paint& paint, const Mat4& matrix);

} // namespace strivane
