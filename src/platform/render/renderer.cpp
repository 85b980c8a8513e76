#include "platform/render/renderer.h"

#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/edge_filter.h"
#include "platform/render/quality.h"
#include "platform/render/smooth_target.h"
#include "platform/render/view_painter.h"
#include "platform/render/window.h"

namespace strivane {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::DrawWorld() {
    statistics = {};
    const glm::ivec2 size = Window::Get().PixelSize();
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, Window::Get().Framebuffer());
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (!Quality::Get().smoothEdges) {
        DrawView(*camera, Window::Get().Framebuffer(), size);
    } else if (Window::Get().IsSoftware()) {
        DrawFiltered(*camera, size);
    } else {
        DrawMultisampled(*camera, size);
    }
}

void Renderer::DrawFiltered(const Camera& camera, glm::ivec2 size) {
    if (!_filter || _filter->Size() != size) {
        _filter = std::make_unique<EdgeFilter>(size);
    }
    DrawView(camera, _filter->Framebuffer(), size);
    glBindFramebuffer(GL_FRAMEBUFFER, Window::Get().Framebuffer());
    _filter->Apply(statistics);
    // The software GL fills the filtered view while this thread paints the screens over it.
    glFlush();
}

void Renderer::DrawMultisampled(const Camera& camera, glm::ivec2 size) {
    if (!_target || _target->Size() != size) {
        _target = std::make_unique<SmoothTarget>(size);
    }
    DrawView(camera, _target->Framebuffer(), size);
    // By way of a texture, as samples can only be blended into their own format and the window may have another.
    _target->Resolve();
    const unsigned window = Window::Get().Framebuffer();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
}

void Renderer::DrawView(const Camera& camera, unsigned framebuffer, glm::ivec2 size) {
    // Made at first need: the loading screen has no 3D view, and should not wait for its shaders.
    if (!_painter) {
        _painter = std::make_unique<ViewPainter>();
    }
    _painter->Draw(camera, framebuffer, size, statistics);
}

void Renderer::Present() {
    Window& window = Window::Get();
    const Quality& quality = Quality::Get();
    if (std::exchange(_verticalSync, quality.verticalSync) != quality.verticalSync) {
        window.SetVerticalSync(_verticalSync);
    }
    window.SetTargetFrameRate(quality.targetFrameRate);
    window.Present();
}

Bitmap Renderer::Screenshot() const {
    const glm::ivec2 size = Window::Get().PixelSize();
    glBindFramebuffer(GL_FRAMEBUFFER, Window::Get().Framebuffer());
    Bitmap bitmap = gl::ReadPixels(size.x, size.y);
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += Bitmap::kChannels) {
        bitmap.pixels[alpha] = 255;
    }
    return bitmap;
}

} // namespace strivane
