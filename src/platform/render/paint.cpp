/*
 * Colours a shape and adds its triangles to the mesh of the matching material. AddPaintedShape
 * tessellates the shape and keeps two copies of it: the unmoved one decides colours and picture
 * coordinates, the moved one gives positions and normals. Gradient and picture therefore stay with
 * the shape however it is turned or scaled. Pictures come through SurfacePicture::FromData, which
 * caches each by its path.
 */
#include "platform/render/paint.h"

#include "platform/data/resources.h"
#include "platform/render/bitmap.h"
#include "platform/render/gl.h"
#include "platform/render/window.h"

#include <GLES2/gl2ext.h>

#include <algorithm>

namespace strivane {
namespace {

std::shared_ptr<const gl::Texture> LoadTexture(const std::string& path) {
    constexpr int kAnisotropy = 8;
    // The SVG is read before the window is looked for, so a bad picture is reported even where no
    // texture can be made.
    Bitmap bitmap = Bitmap::RasteriseSvg(Resources::Get().Read(path));
    if (!Window::Exists()) {
        return nullptr;
    }
    // Premultiplying has to come before the mipmaps are made, or the colour of clear pixels would
    // bleed into the edges of the smaller levels.
    bitmap.PremultiplyAlpha();
    auto texture = std::make_shared<gl::Texture>(bitmap, gl::Sampling{.mipmaps = true, .repeat = true});
    if (!Window::Get().IsSoftware()) {
        // These calls act on the bound texture, so they count on the new one still being bound.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    }
    return texture;
}

/// The side of a box that a surface is most like.
int SideOf(const Vec3& facing) {
    const Vec3 size = glm::abs(facing);
    // The result is 0 to 5 for -x, +x, -y, +y, -z, +z. A facing of (0.2, -0.9, 0.1) has axis 1 and
    // points down, which gives 2. Where x and y tie for the largest, x wins; z wins a tie with
    // either.
    const int axis = size.y > std::max(size.x, size.z) ? 1 : (size.x > size.z ? 0 : 2);
    return 2 * axis + (facing[axis] > 0 ? 1 : 0);
}

/// Lays the picture on that side so that it reads upright from outside; on the top, for one who looks along -z.
Vec2 PictureCoordinates(const Vec3& position, int side, const Bounds& extent, Vec2 tile) {
    // Rows follow the numbers from SideOf. Each holds the directions in which u and v grow.
    static constexpr std::array<std::array<Vec3, 2>, 6> kRightAndDown{{{{{0, 0, -1}, {0, -1, 0}}},
                                                                       {{{0, 0, 1}, {0, -1, 0}}},
                                                                       {{{-1, 0, 0}, {0, 0, -1}}},
                                                                       {{{-1, 0, 0}, {0, 0, 1}}},
                                                                       {{{1, 0, 0}, {0, -1, 0}}},
                                                                       {{{-1, 0, 0}, {0, -1, 0}}}}};
    Vec2 uv;
    for (int i = 0; i < 2; ++i) {
        const Vec3& way = kRightAndDown[side][i];
        const float length = std::max(glm::dot(extent.Size(), glm::abs(way)), 1e-6f);
        // Measures from the edge where the coordinate is 0. Across a width of 2, a tile of 0.5
        // makes it run from 0 to 4, repeating the picture four times; a tile of 0 stretches one
        // picture over the whole. The least length keeps a flat shape from dividing by zero.
        uv[i] = (glm::dot(position - extent.Centre(), way) + length / 2) / (tile[i] > 0 ? tile[i] : length);
    }
    return uv;
}

Colour ColourAt(const Vec3& position, const Shape& shape, const Paint& paint, const Bounds& extent) {
    constexpr float kFlat = 1e-4f;
    if (shape.shape == ShapeKind::Halo) {
        // Is 1 in the middle and 0 at the rim. Squared below, it leaves a quarter of the alpha
        // halfway out.
        const float inward = 1 - Clamp01(glm::length(Vec2(position - extent.Centre()) / Vec2(shape.size * 0.5f)));
        return paint.colour.WithAlpha(paint.colour.a * inward * inward);
    }
    // Without a bottom colour the shade darkens the paint: 0.12 leaves 88% of the colour at the
    // foot. The alpha is put back, so shading does not make it see-through.
    const Colour bottom = paint.bottom.value_or((paint.colour * (1 - paint.shade)).WithAlpha(paint.colour.a));
    const float height = extent.Size().y;
    return height > kFlat ? Lerp(bottom, paint.colour, (position.y - extent.low.y) / height) : paint.colour;
}

Material MaterialOf(const Shape& shape, const Paint& paint) {
    const bool seeThrough = paint.colour.a < 1 || (paint.bottom && paint.bottom->a < 1);
    // A see-through bottom is enough to need blending, even under a solid colour. A blend set in
    // the paint overrides this choice.
    const Blend usual = shape.shape == ShapeKind::Halo ? Blend::Add : (seeThrough ? Blend::Alpha : Blend::Solid);
    return {paint.blend.value_or(usual), paint.picture ? paint.picture->texture : nullptr};
}

} // namespace

SurfacePicture SurfacePicture::FromData(const DataNode& node) {
    const std::string path = "pictures/" + node.AsText() + ".svg";
    try {
        return *Resources::Get().Cached<SurfacePicture>(
            path, [&] { return std::make_shared<SurfacePicture>(SurfacePicture{LoadTexture(path)}); });
    } catch (const PictureError& error) {
        // Failing through the node ties the error to the field that names the picture.
        node.Fail(path + ": " + error.what());
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

void AddPaintedShape(std::vector<Mesh>& meshes, const Shape& shape, const Paint& paint, const Mat4& matrix) {
    constexpr std::uint32_t kNotMade = ~0u;
    const Geometry own = shape.Tessellate(paint.detail);
    if (own.triangles.empty()) {
        return;
    }
    Geometry placed = own;
    placed.Transform(matrix);
    const Bounds extent = own.Extent();
    const auto finish = PackColour({shape.shape == ShapeKind::Halo ? 1 : paint.glow, paint.gloss});

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // A point gives a vertex for each side that its triangles show the picture on.
    std::vector<std::uint32_t> made(own.points.size() * 6, kNotMade);
    for (std::size_t i = 0; i < own.triangles.size(); ++i) {
        const int side = paint.picture ? SideOf(own.FacingOf(own.triangles[i])) : 0;
        // Triangle i has to be the same one in both copies, so Transform must keep their order.
        for (const std::uint32_t point : placed.triangles[i]) {
            std::uint32_t& index = made[point * 6 + side];
            // Facets need a normal for each triangle, so they take new vertices for every corner
            // and share none.
            if (index == kNotMade || paint.facets) {
                const Vec3& position = own.points[point].position;
                index = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(
                    {placed.points[point].position,
                     PackNormal(paint.facets ? placed.FacingOf(placed.triangles[i]) : placed.points[point].normal),
                     PackColour(ColourAt(position, shape, paint, extent)), finish,
                     paint.picture ? PictureCoordinates(position, side, extent, paint.tile) : Vec2()});
            }
            indices.push_back(index);
        }
    }
    MeshFor(meshes, MaterialOf(shape, paint)).AddShape(vertices, indices);
}

} // namespace strivane
