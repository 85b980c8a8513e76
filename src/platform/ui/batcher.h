#pragma once

#include "platform/render/gl.h"
#include "platform/ui/area.h"

#include <array>
#include <optional>
#include <vector>

namespace strivane::ui {

/// Collects a frame's triangles and draws each run that shares a texture and a clip in one call.
class Batcher {
public:
    struct Vertex {
        /// In pixels.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> colour;
    };

    struct State {
        /// Premultiplied, or null for plain colour.
        const gl::Texture* texture = nullptr;
        Area clip;
        float clipRadius = 0;
        bool grey = false;

        friend bool operator==(const State&, const State&) = default;
    };

    Batcher();

    void Add(const State& state, const Vertex& a, const Vertex& b, const Vertex& c);
    /// Draws over the default framebuffer, and begins afresh.
    void Flush(Vec2 screenSize);

private:
    struct Batch {
        State state;
        GLint first;
        GLsizei count;
    };

    struct Shader {
        Shader(bool textured, bool rounded, bool grey);

        gl::Program program;
        GLint screenSize;
        GLint clip;
        GLint clipRadius;
    };

    /// Each kind of batch has its own, as a software GL pays for every instruction on every pixel.
    const Shader& ShaderFor(const State& state);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    gl::Buffer _buffer;
    gl::VertexArray _layout;
    std::optional<Shader> _shaders[2][2][2];
};

} // namespace strivane::ui
