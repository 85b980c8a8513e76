/*
 * Draws the particles' quads in one call, with a small texture made at start that holds the looks
 * side by side. The constructor paints that texture and fills an index buffer that never changes;
 * Draw uploads the corners it is given and draws as many whole quads as the indices cover. Four
 * corners in a row form a quad, in order around its edge.
 */
#include "platform/render/particle_painter.h"

#include "platform/render/bitmap.h"
#include "platform/render/particle_emitter.h"

namespace strivane {
namespace {

// The highest index is 4 * 4096 - 1 = 16383, which fits the 16-bit indices. Raising this above
// 16384 would make them wrap.
constexpr std::size_t kMostParticles = 4096;
constexpr int kLookSide = 64;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform mat4 viewProjection;
out vec2 vUv;
flat out vec4 vColour;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColour = colour;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D looks;
in vec2 vUv;
flat in vec4 vColour;
out vec4 result;
void main() {
    result = vColour * texture(looks, vUv);
})";

/// The look at a point of -1..1.
Colour Sample(ParticleLook look, Vec2 point) {
    // Runs from 1 inside to 0 at the limit, over a band as wide as the softness. For the square,
    // 0.88 gives (0.9 - 0.88) / 0.08 = 0.25.
    const auto within = [](float value, float limit, float softness) { return Clamp01((limit - value) / softness); };
    const float radius = glm::length(point);
    const Vec2 away = glm::abs(point);
    switch (look) {
    case ParticleLook::Soft:
        return kWhite.WithAlpha(glm::smoothstep(0.0f, 1.0f, within(radius, 0.97f, 0.97f)));
    case ParticleLook::Puff: {
        // The absolute sine of three times the angle makes six lumps, with the edge between 0.86
        // and 0.94.
        const float lumpy = 0.86f + 0.08f * std::abs(std::sin(3 * std::atan2(point.y, point.x)));
        return (kWhite * (1 - 0.22f * Clamp01(radius * radius - 0.5f * point.y)))
            .WithAlpha(within(radius, lumpy, 0.14f));
    }
    case ParticleLook::Square:
        return kWhite.WithAlpha(within(std::max(away.x, away.y), 0.9f, 0.08f));
    case ParticleLook::Star:
        // A power below 1 bends the sides inwards, which leaves four points along the axes; a
        // power of 1 would give a diamond.
        return kWhite.WithAlpha(within(std::pow(away.x, 0.6f) + std::pow(away.y, 0.6f), 1.02f, 0.16f));
    case ParticleLook::Ring:
        // The negated radius turns the test round to cut the hole: clear up to 0.62 and full from
        // 0.87, until the outer edge fades from 0.9 to 0.95.
        return kWhite.WithAlpha(within(radius, 0.95f, 0.05f) * within(-radius, -0.62f, 0.25f));
    }
    return kClear;
}

/// The looks side by side.
Bitmap DrawLooks() {
    Bitmap bitmap = Bitmap::Blank(kParticleLooks * kLookSide, kLookSide);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Takes the middle of each pixel within its own look. At x = 64 the look is number 1
            // and the point's x is 0.5 / 32 - 1, about -0.98.
            const Vec2 point = (Vec2(x % kLookSide, y) + 0.5f) * (2.0f / kLookSide) - 1.0f;
            std::ranges::copy(PackColour(Sample(static_cast<ParticleLook>(x / kLookSide), point)), bitmap.At(x, y));
        }
    }
    // Sample gives straight alpha, while the shader multiplies premultiplied colours.
    bitmap.PremultiplyAlpha();
    return bitmap;
}

} // namespace

ParticlePainter::ParticlePainter()
    : _program(kVertexShader, kFragmentShader),
      _viewProjection(_program.Uniform("viewProjection")),
      _looks(DrawLooks()) {
    constexpr std::size_t kStride = sizeof(ParticleVertex);
    _layout.SetInput(0, _corners, 3, GL_FLOAT, kStride, offsetof(ParticleVertex, position));
    _layout.SetInput(1, _corners, 2, GL_FLOAT, kStride, offsetof(ParticleVertex, uv));
    _layout.SetInput(2, _corners, 4, GL_UNSIGNED_BYTE, kStride, offsetof(ParticleVertex, colour));
    std::vector<std::uint16_t> indices;
    for (std::size_t particle = 0; particle < kMostParticles; ++particle) {
        // Two triangles share the diagonal from corner 0 to corner 2, which needs the corners in
        // the order the emitter adds them.
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<std::uint16_t>(4 * particle + corner));
        }
    }
    _indices.Fill(indices);
    // Unbinding keeps later buffer and attribute calls from changing this layout.
    glBindVertexArray(0);
}

void ParticlePainter::Draw(const std::vector<ParticleVertex>& corners, const Mat4& viewProjection,
                           DrawStatistics& statistics) {
    if (corners.empty()) {
        return;
    }
    // Corners beyond the last whole quad are left out: 10 corners make 2 quads and 12 indices.
    // Quads past the limit are uploaded but not drawn.
    const std::size_t indexCount = 6 * std::min(corners.size() / 4, kMostParticles);
    _program.Use();
    gl::Set(_viewProjection, viewProjection);
    _looks.Bind();
    _layout.Bind();
    _corners.Fill(corners, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
    statistics.Count(indexCount);
}

} // namespace strivane
