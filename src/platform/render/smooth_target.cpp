/*
 * Draws go to multisampled renderbuffers, which can't be sampled as a texture, so `Resolve` copies
 * their colours into a plain one.
 */
#include "platform/render/smooth_target.h"

namespace strivane {
namespace {

/// Every OpenGL ES 3 has this many.
constexpr int kSamples = 4;

} // namespace

SmoothTarget::SmoothTarget(glm::ivec2 size)
    : _size(size),
      _colours(size.x, size.y, GL_RGBA8, kSamples),
      _depths(size.x, size.y, GL_DEPTH_COMPONENT24, kSamples),
      _picture(size.x, size.y) {
    _samples.Attach(GL_COLOR_ATTACHMENT0, _colours);
    _samples.Attach(GL_DEPTH_ATTACHMENT, _depths);
    _resolved.Attach(GL_COLOR_ATTACHMENT0, _picture);
}

const gl::Texture& SmoothTarget::Resolve() {
    _samples.Bind(GL_READ_FRAMEBUFFER);
    _resolved.Bind(GL_DRAW_FRAMEBUFFER);
    // OpenGL ES 3 demands equal rectangles when the source is multisampled. Depth is left behind.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _resolved.Bind();
    return _picture;
}

} // namespace strivane
