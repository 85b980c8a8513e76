#pragma once

#include "platform/render/gl.h"

namespace strivane {

/// A multisampled framebuffer with depth, for a picture with smooth edges.
class SmoothTarget {
public:
    explicit SmoothTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    GLuint Framebuffer() const { return _samples.Id(); }

    /// Blends the samples into the texture, and leaves its framebuffer bound.
    const gl::Texture& Resolve();

private:
    glm::ivec2 _size;
    gl::Renderbuffer _colours;
    gl::Renderbuffer _depths;
    gl::Framebuffer _samples;
    gl::Texture _picture;
    gl::Framebuffer _resolved;
};

} // namespace strivane
