#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/gl.h"

namespace strivane {

/// Draws all the particles of a view in one call.
class ParticlePainter {
public:
    ParticlePainter();

    /// With the blending and the depth test that are set. The matrix takes points relative to the eye.
    void Draw(const std::vector<ParticleVertex>& corners, const Mat4& viewProjection, DrawStatistics& statistics);

private:
    gl::Program _program;
    GLint _viewProjection;
    gl::Texture _looks;
    gl::VertexArray _layout;
    gl::Buffer _corners;
    gl::Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
};

} // namespace strivane
