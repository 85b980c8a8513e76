#pragma once

#include <memory>

namespace strivane {

namespace gl {
class Texture;
}
struct Bitmap;
class Camera;
class SmoothTarget;

/// A picture of what one camera sees, apart from the screen: a model inside a panel, or a portrait. Around a camera's
/// subject the picture is clear. It can be made anywhere, but draws only where there is GL.
class ObjectView {
public:
    ObjectView();
    ~ObjectView();

    /// The texture is premultiplied, has v = 0 at the bottom, and is good until the next call. The framebuffer and
    /// the viewport stay as they were; the rest of GL's state does not.
    const gl::Texture& Draw(const Camera& camera, int width, int height);
    /// The same picture in memory, with straight alpha.
    Bitmap Capture(const Camera& camera, int width, int height);

private:
    void DrawInto(const Camera& camera, int width, int height);

    std::unique_ptr<SmoothTarget> _target;
};

} // namespace strivane
