/*
 * Draws what a camera sees into an offscreen target that is kept between calls. Draw hands out the
 * resolved texture, while Capture reads it back into memory and undoes the premultiplied alpha.
 * Both hold a TargetGuard from before the drawing until they return.
 */
#include "platform/render/object_view.h"

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/render/smooth_target.h"

#include <array>

namespace strivane {
namespace {

/// Puts the framebuffer and the viewport back as it found them.
class TargetGuard {
public:
    TargetGuard() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport.data());
    }
    ~TargetGuard() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    }
    TargetGuard(const TargetGuard&) = delete;
    TargetGuard& operator=(const TargetGuard&) = delete;

private:
    GLint _framebuffer = 0;
    std::array<GLint, 4> _viewport{};
};

} // namespace

ObjectView::ObjectView() = default;
// Defined here because the unique_ptr needs the complete SmoothTarget to delete it, and the header
// only declares that type.
ObjectView::~ObjectView() = default;

void ObjectView::DrawInto(const Camera& camera, int width, int height) {
    // A side of 0 or less becomes 1, so the target is never empty. Calls that alternate between
    // sizes rebuild the target each time.
    const glm::ivec2 size = glm::clamp(glm::ivec2(width, height), 1, Bitmap::kMaxSide);
    if (!_target || _target->Size() != size) {
        _target = std::make_unique<SmoothTarget>(size);
    }
    Renderer::Get().DrawView(camera, _target->Framebuffer(), size);
}

const gl::Texture& ObjectView::Draw(const Camera& camera, int width, int height) {
    const TargetGuard guard;
    DrawInto(camera, width, height);
    return _target->Resolve();
}

Bitmap ObjectView::Capture(const Camera& camera, int width, int height) {
    const TargetGuard guard;
    DrawInto(camera, width, height);
    const gl::Texture& texture = _target->Resolve();
    // ReadPixels is told no framebuffer, so it relies on the one bound after Resolve. The guard
    // must not restore the old one before this.
    Bitmap bitmap = gl::ReadPixels(texture.Width(), texture.Height());
    bitmap.UnpremultiplyAlpha();
    return bitmap;
}

} // namespace strivane
