#pragma once

#include "platform/render/gl.h"
#include "platform/ui/area.h"

#include <array>
#include <optional>
#include <vector>

namespace strivane::ui {

/// Collects a frame's triangles and draws each run that shares a texture and a clip in one call.
///
/// Screens change little from frame to frame, and a software GL pays dearly for each triangle. So the longest run of
/// triangles that a frame begins with as the last one did is drawn once into a layer of its own, which later frames
/// lay over the view in one step before they draw the rest.
class Batcher {
public:
    struct Vertex {
        /// In pixels.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> colour;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    struct State {
        /// Premultiplied, or null for plain colour.
        const gl::Texture* texture = nullptr;
        Area clip;
        float clipRadius = 0;
        bool grey = false;
        /// The texture is drawn anew each frame, so what uses it is never kept.
        bool live = false;

        friend bool operator==(const State&, const State&) = default;
    };

    Batcher();

    void Add(const State& state, const Vertex& a, const Vertex& b, const Vertex& c);
    /// Draws over the default framebuffer, and begins afresh. Unless `texturesHeld`, a texture may look other than it
    /// did last frame, and nothing is kept from it.
    void Flush(Vec2 screenSize, bool texturesHeld);

private:
    struct Batch {
        State state;
        std::size_t first;
        std::size_t count;
    };

    struct Layer {
        explicit Layer(glm::ivec2 size);

        gl::Texture picture;
        gl::Framebuffer framebuffer;
        /// Where its triangles lie, in whole pixels; elsewhere it is clear, and is not laid over the view.
        Area covered;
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
    /// How many vertices this frame begins with as the last one did, in whole triangles.
    std::size_t SameAsLast() const;
    /// The whole pixels that the frame's first vertices, up to `to`, may draw into.
    Area CoveredUpTo(std::size_t to, Vec2 screenSize) const;
    /// Draws the part of the frame's batches that lies between these vertices.
    void DrawBetween(std::size_t from, std::size_t to, Vec2 screenSize);
    void DrawRun(const State& state, std::size_t first, std::size_t count, Vec2 screenSize);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Vertex> _lastVertices;
    std::vector<Batch> _lastBatches;
    Vec2 _lastScreenSize{0};
    std::optional<Layer> _layer;
    /// The vertices that the layer was drawn from, which every frame since has begun with; 0 when it holds nothing.
    std::size_t _layerHolds = 0;
    gl::Buffer _buffer;
    gl::VertexArray _layout;
    std::optional<Shader> _shaders[2][2][2];
};

} // namespace strivane::ui
