/*
 * Gathers a frame's triangles into batches of equal state and draws them in the order they were
 * added. Add fills `_vertices` and `_batches`; Flush compares them with the previous frame's,
 * draws, and swaps them into `_lastVertices` and `_lastBatches` for the next comparison. A leading
 * run that repeats is kept as a picture in `_layer`, and `_layerHolds` says how many vertices that
 * picture stands for. Flush lays it down as one textured rectangle, and DrawBetween draws the
 * vertices past it.
 */
#include "platform/ui/batcher.h"

#include "platform/render/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace strivane::ui {
namespace {

/// A layer is drawn anew only to hold at least this many more vertices: it costs a frame's drawing, and more.
constexpr std::size_t kLeastKept = 600;

// Pixels run from the lower left corner: on a screen 1920 wide, x = 480 becomes 480 / 1920 * 2 - 1
// = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colourIn;
uniform vec2 screenSize;
out vec2 uv;
out vec4 colour;
void main() {
    uv = uvIn;
    colour = colourIn;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Colours are premultiplied, so the rounded clip fades by scaling all four channels. With a half
// size of 100 and a radius of 20, a pixel (95, 95) from the centre lies (15, 15) past the corner's
// centre, 21.2 away, and 20 - 21.2 + 0.5 is below 0, so it vanishes; at (95, 0) the sum is 5.5 and
// it stays whole.
constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
in vec4 colour;
uniform sampler2D picture;
uniform vec4 clip; // the centre and the half size
uniform float clipRadius;
out vec4 result;
void main() {
    result = colour;
#if TEXTURED
    result *= texture(picture, uv);
#endif
#if GREY
    result.rgb = dot(result.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.66, 0.68, 0.82);
#endif
#if ROUNDED
    vec2 pastCorner = max(abs(gl_FragCoord.xy - clip.xy) - clip.zw + clipRadius, 0.0);
    result *= clamp(clipRadius - length(pastCorner) + 0.5, 0.0, 1.0);
#endif
})";

} // namespace

// The switches are written as 0 or 1 ahead of the shared source, so `#if` leaves out the steps
// that this kind does not need.
Batcher::Shader::Shader(bool textured, bool rounded, bool grey)
    : program(kVertexShader, fmt::format("#define TEXTURED {:d}\n#define ROUNDED {:d}\n#define GREY {:d}\n{}", textured,
                                         rounded, grey, kFragmentShader)),
      screenSize(program.Uniform("screenSize")),
      clip(program.Uniform("clip")),
      clipRadius(program.Uniform("clipRadius")) {}

Batcher::Batcher() {
    _layout.SetInput(0, _buffer, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    _layout.SetInput(1, _buffer, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    _layout.SetInput(2, _buffer, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
}

void Batcher::Add(const State& state, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Only the last batch can grow. An equal state further back is not joined, as that would draw
    // these triangles beneath ones added before them.
    if (_batches.empty() || _batches.back().state != state) {
        _batches.push_back({state, _vertices.size(), 0});
    }
    _vertices.insert(_vertices.end(), {a, b, c});
    _batches.back().count += 3;
}

Batcher::Layer::Layer(glm::ivec2 size) : picture(size.x, size.y) {
    framebuffer.Attach(GL_COLOR_ATTACHMENT0, picture);
}

void Batcher::Flush(Vec2 screenSize, bool texturesHeld) {
    const std::size_t same = texturesHeld && screenSize == _lastScreenSize ? SameAsLast() : 0;
    // A layer holding triangles that this frame lacks cannot be used in part, so all of it is
    // dropped. One of 900 vertices goes when only 870 match, and is redrawn with 870 at once; when
    // 1400 match it stays, and the other 500 are drawn singly until 1500 match.
    if (_layerHolds > same) {
        _layerHolds = 0;
    }
    const bool layerRedrawn = same >= _layerHolds + kLeastKept;
    if (layerRedrawn) {
        const glm::ivec2 size(screenSize);
        if (!_layer || glm::ivec2(_layer->picture.Width(), _layer->picture.Height()) != size) {
            _layer.emplace(size);
        }
        _layerHolds = same;
        _layer->covered = CoveredUpTo(same, screenSize);
    }
    // Taken before the layer's corners are appended: they share the buffer but belong to no batch,
    // and start at index `count`.
    const std::size_t count = _vertices.size();
    // Only where it has something to show: a software GL fills every pixel of the step.
    const bool layered = _layerHolds > 0 && !_layer->covered.IsEmpty();
    if (layered) {
        // With its rows from the bottom up, as they were drawn.
        const auto corner = [&](float x, float y) {
            // The layer is as large as the screen, so dividing by the screen size maps each of its
            // pixels onto itself. White leaves its colours as they are.
            const Vec2 at = _layer->covered.At({x, y});
            return Vertex{at, at / screenSize, {255, 255, 255, 255}};
        };
        _vertices.insert(_vertices.end(),
                         {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
    }

    if (count > 0) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // For premultiplied colours. It also lets triangles be blended into a clear layer first
        // and over the view later, with the result of drawing them there directly.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _layout.Bind();
        _buffer.Fill(_vertices, GL_STREAM_DRAW);
        const glm::ivec2 pixels(screenSize);
        if (layerRedrawn) {
            _layer->framebuffer.Bind();
            glViewport(0, 0, pixels.x, pixels.y);
            // glClear keeps to the scissor box, so a box left on would let old pixels survive in
            // the layer.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            DrawBetween(0, _layerHolds, screenSize);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, Window::Get().Framebuffer());
        glViewport(0, 0, pixels.x, pixels.y);
        if (layered) {
            DrawRun({.texture = &_layer->picture, .clip = {Vec2(0), screenSize}}, count, 6, screenSize);
        }
        // Starts past the layer's vertices even when the layer was not laid down, since those then
        // cover nothing on the screen.
        DrawBetween(_layerHolds, count, screenSize);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }

    // Takes the layer's six corners off again, so that the vertices kept for comparison are just
    // those of the batches.
    _vertices.resize(count);
    std::swap(_vertices, _lastVertices);
    std::swap(_batches, _lastBatches);
    _vertices.clear();
    _batches.clear();
    _lastScreenSize = screenSize;
}

// Walks both frames' batches side by side. If the first 300 vertices match in full and the second
// batches match for 60 but count 90 and 60, the result is 360, and the walk ends there because
// later batches no longer line up.
std::size_t Batcher::SameAsLast() const {
    std::size_t same = 0;
    for (std::size_t i = 0; i < std::min(_batches.size(), _lastBatches.size()); ++i) {
        const Batch& now = _batches[i];
        const Batch& then = _lastBatches[i];
        if (now.state != then.state || now.state.live) {
            break;
        }
        std::size_t kept = 0;
        while (kept < std::min(now.count, then.count) &&
               _vertices[now.first + kept] == _lastVertices[then.first + kept]) {
            ++kept;
        }
        same = now.first + kept;
        if (kept < now.count || now.count != then.count) {
            break;
        }
    }
    // A difference at vertex 100 falls inside a triangle, so only the 99 before it count.
    return same - same % 3;
}

Area Batcher::CoveredUpTo(std::size_t to, Vec2 screenSize) const {
    // Starts inside out, so the first run sets both corners. If no run shows, it stays so and
    // counts as empty.
    Area covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const auto& [state, first, count] : _batches) {
        if (first >= to) {
            break;
        }
        Area run{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (std::size_t vertex = first; vertex < std::min(to, first + count); ++vertex) {
            run.min = glm::min(run.min, _vertices[vertex].position);
            run.max = glm::max(run.max, _vertices[vertex].position);
        }
        // Within the clip, as the scissor takes it.
        run = run.Overlap({glm::round(state.clip.min), glm::round(state.clip.max)});
        if (!run.IsEmpty()) {
            covered = {glm::min(covered.min, run.min), glm::max(covered.max, run.max)};
        }
    }
    // Widened to whole pixels and kept on the screen: 10.3 to 50.2 becomes 10 to 51.
    return {glm::max(glm::floor(covered.min), Vec2(0)), glm::min(glm::ceil(covered.max), screenSize)};
}

// A batch may straddle the layer's end. One that covers 300 to 600 is drawn from 360 when `from`
// is 360; those wholly outside the range are skipped.
void Batcher::DrawBetween(std::size_t from, std::size_t to, Vec2 screenSize) {
    for (const auto& [state, first, count] : _batches) {
        const std::size_t start = std::max(from, first);
        const std::size_t end = std::min(to, first + count);
        if (start < end) {
            DrawRun(state, start, end - start, screenSize);
        }
    }
}

void Batcher::DrawRun(const State& state, std::size_t first, std::size_t count, Vec2 screenSize) {
    const Shader& shader = ShaderFor(state);
    const Vec2 halfSize = state.clip.Size() / 2.0f;
    shader.program.Use();
    gl::Set(shader.screenSize, screenSize);
    gl::Set(shader.clip, Vec4(state.clip.Centre(), halfSize));
    gl::Set(shader.clipRadius, std::min({state.clipRadius, halfSize.x, halfSize.y}));
    if (state.texture != nullptr) {
        state.texture->Bind();
    }
    // Both corners are rounded, not the size, so clips that share an edge neither overlap nor
    // leave a gap: 10.4 to 20.6 starts at 10 and is 11 wide.
    const glm::ivec2 corner(glm::round(state.clip.min));
    const glm::ivec2 size = glm::ivec2(glm::round(state.clip.max)) - corner;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

// Built when a kind is first drawn, then kept in its slot for later frames.
const Batcher::Shader& Batcher::ShaderFor(const State& state) {
    const bool textured = state.texture != nullptr;
    const bool rounded = state.clipRadius > 0;
    std::optional<Shader>& shader = _shaders[textured][rounded][state.grey];
    return shader ? *shader : shader.emplace(textured, rounded, state.grey);
}

} // namespace strivane::ui
