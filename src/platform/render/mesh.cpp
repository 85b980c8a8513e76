/*
 * Gathers shapes into common vertex and index lists and draws them from GL buffers. AddShape and
 * AddCopy append a shape and end with CloseSpan, which records its range and bounds. The first
 * Draw uploads the lists; shapes added later do not reach the buffers.
 */
#include "platform/render/mesh.h"

#include "platform/render/geometry.h"
#include "platform/render/gl.h"

#include <algorithm>

namespace strivane {

struct Mesh::Buffers {
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

std::array<std::int8_t, 4> PackNormal(const Vec3& normal) {
    // The cast cuts toward zero, so a unit axis becomes 127 and never overflows. A normal of no
    // length packs to zeros rather than dividing by zero.
    const Vec3 scaled = normal * (127.4f / std::max(glm::length(normal), 1e-12f));
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z)};
}

std::array<std::uint8_t, 4> PackColour(const Colour& colour) {
    const auto pack = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {pack(colour.r), pack(colour.g), pack(colour.b), pack(colour.a)};
}

Mesh::Mesh(Material material) : _material(std::move(material)) {}
// Defined here, where Buffers is complete, as the unique_ptr must be able to delete it.
Mesh::~Mesh() = default;
Mesh::Mesh(Mesh&&) noexcept = default;
Mesh& Mesh::operator=(Mesh&&) noexcept = default;

void Mesh::AddShape(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) {
        _indices.push_back(first + index);
    }
    CloseSpan();
}

void Mesh::AddCopy(const Mesh& source, const Span& span, const Mat4& matrix, const Colour& tint) {
    // May wrap below zero, which unsigned addition undoes: with 40 vertices here and a span that
    // starts at 100, index 105 becomes 45. The source must be another mesh, since growing these
    // lists would invalidate the ranges being read.
    const std::uint32_t shift = static_cast<std::uint32_t>(_vertices.size()) - span.firstVertex;
    const glm::mat3 forNormals = NormalMatrix(matrix);
    for (Vertex vertex : std::span(source._vertices).subspan(span.firstVertex, span.vertexCount)) {
        vertex.position = TransformPoint(matrix, vertex.position);
        // The packed normal goes in unscaled, because PackNormal evens out the length.
        vertex.normal = PackNormal(forNormals * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]));
        if (tint != kWhite) {
            const auto [r, g, b, a] = vertex.colour;
            vertex.colour = PackColour(Colour{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f} * tint);
        }
        _vertices.push_back(vertex);
    }
    const std::size_t firstIndex = _indices.size();
    for (const std::uint32_t index : std::span(source._indices).subspan(span.firstIndex, span.indexCount)) {
        _indices.push_back(index + shift);
    }
    // Mirroring turns front faces into back faces. Reversing the whole list flips each triangle
    // and keeps its three indices together: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    if (Mirrors(matrix)) {
        std::reverse(_indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), _indices.end());
    }
    CloseSpan();
}

void Mesh::CloseSpan() {
    const Span last = _spans.empty() ? Span() : _spans.back();
    // Starts where the last span ends, so spans lie in the order of adding, without gaps.
    Span span{.firstVertex = last.firstVertex + last.vertexCount, .firstIndex = last.firstIndex + last.indexCount};
    span.vertexCount = static_cast<std::uint32_t>(_vertices.size()) - span.firstVertex;
    span.indexCount = IndexCount() - span.firstIndex;
    for (const Vertex& vertex : std::span(_vertices).subspan(span.firstVertex)) {
        span.bounds.Add(vertex.position);
    }
    _extent.Add(span.bounds);
    _spans.push_back(span);
}

void Mesh::Draw(std::uint32_t indexCount) const {
    if (!_buffers) {
        _buffers = std::make_unique<Buffers>();
        auto& [layout, vertices, indices] = *_buffers;
        vertices.Fill(_vertices);
        layout.SetInput(0, vertices, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        layout.SetInput(1, vertices, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
        layout.SetInput(2, vertices, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
        layout.SetInput(3, vertices, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
        layout.SetInput(4, vertices, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        // Has to follow SetInput, which leaves the layout bound: the vertex array records the
        // index buffer bound meanwhile, so later draws need to bind only the layout.
        indices.Fill(_indices);
    }
    _buffers->layout.Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
}

Mesh& MeshFor(std::vector<Mesh>& meshes, const Material& material) {
    const auto found = std::ranges::find(meshes, material, &Mesh::GetMaterial);
    // Adding may move the meshes, so references from earlier calls do not survive it.
    return found != meshes.end() ? *found : meshes.emplace_back(material);
}

} // namespace strivane
