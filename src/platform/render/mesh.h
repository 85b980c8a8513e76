#pragma once

#include "platform/base/colour.h"
#include "platform/render/bounds.h"
#include "wire/describe.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace strivane {

namespace gl {
class Texture;
}

enum class Blend { Solid, Alpha, Add };
STRIVANE_ENUM(Blend, Solid, Alpha, Add)

/// What cannot vary within one draw call.
struct Material {
    Blend blend = Blend::Solid;
    /// Null for plain colour.
    std::shared_ptr<const gl::Texture> picture;

    friend bool operator==(const Material&, const Material&) = default;
};

struct Vertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> colour;
    /// Glow and gloss.
    std::array<std::uint8_t, 4> finish;
    Vec2 uv;
};

std::array<std::int8_t, 4> PackNormal(const Vec3& normal);
std::array<std::uint8_t, 4> PackColour(const Colour& colour);

/// Triangles of one material, made of shapes. It is filled first and drawn after: the first draw hands it to GL.
class Mesh {
public:
    /// Where one shape lies in the lists. Its indices refer only to its own vertices.
    struct Span {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Bounds bounds;
    };

    explicit Mesh(Material material);
    ~Mesh();
    Mesh(Mesh&&) noexcept;
    Mesh& operator=(Mesh&&) noexcept;

    /// Adds a shape whose indices count from its own first vertex.
    void AddShape(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    /// Adds a shape of another mesh, moved and tinted.
    void AddCopy(const Mesh& source, const Span& span, const Mat4& matrix, const Colour& tint);

    const Material& GetMaterial() const { return _material; }
    const std::vector<Span>& Spans() const { return _spans; }
    const Bounds& Extent() const { return _extent; }
    std::uint32_t IndexCount() const { return static_cast<std::uint32_t>(_indices.size()); }

    /// Draws the first indices with the program in use.
    void Draw(std::uint32_t indexCount) const;

private:
    struct Buffers;

    /// Makes a span of all that was added since the last one.
    void CloseSpan();

    Material _material;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Span> _spans;
    Bounds _extent;
    mutable std::unique_ptr<Buffers> _buffers;
};

/// The mesh of that material among the meshes, added if need be.
Mesh& MeshFor(std::vector<Mesh>& meshes, const Material& material);

} // namespace strivane
