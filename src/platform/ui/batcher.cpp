#include "platform/ui/batcher.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane::ui {
namespace {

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
    if (_batches.empty() || _batches.back().state != state) {
        _batches.push_back({state, static_cast<GLint>(_vertices.size()), 0});
    }
    _vertices.insert(_vertices.end(), {a, b, c});
    _batches.back().count += 3;
}

void Batcher::Flush(Vec2 screenSize) {
    if (_batches.empty()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    _layout.Bind();
    _buffer.Fill(_vertices, GL_STREAM_DRAW);

    for (const auto& [state, first, count] : _batches) {
        const Shader& shader = ShaderFor(state);
        const Vec2 halfSize = state.clip.Size() / 2.0f;
        shader.program.Use();
        gl::Set(shader.screenSize, screenSize);
        gl::Set(shader.clip, Vec4(state.clip.Centre(), halfSize));
        gl::Set(shader.clipRadius, std::min({state.clipRadius, halfSize.x, halfSize.y}));
        if (state.texture != nullptr) {
            state.texture->Bind();
        }
        const glm::ivec2 corner(glm::round(state.clip.min));
        const glm::ivec2 size = glm::ivec2(glm::round(state.clip.max)) - corner;
        glScissor(corner.x, corner.y, size.x, size.y);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    _vertices.clear();
    _batches.clear();
}

const Batcher::Shader& Batcher::ShaderFor(const State& state) {
    const bool textured = state.texture != nullptr;
    const bool rounded = state.clipRadius > 0;
    std::optional<Shader>& shader = _shaders[textured][rounded][state.grey];
    return shader ? *shader : shader.emplace(textured, rounded, state.grey);
}

} // namespace strivane::ui
