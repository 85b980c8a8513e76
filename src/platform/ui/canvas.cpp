/*
 * Fits a root canvas to the screen and works out the matrix from its world to pixels. On the
 * screen that is a plain scale; a tag in the world is projected through the main camera and sized
 * by its depth.
 */
#include "platform/ui/canvas.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/screen.h"

namespace strivane::ui {

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    return parent == nullptr || parent->GetInParents<Canvas>() == nullptr;
}

void Canvas::FitToScreen() {
    Rect& rect = GetRect();
    if (IsRoot() && !inWorld) {
        rect.SetSize(Screen::CanvasSize());
        GetObject().SetPosition(Vec3(Screen::CanvasSize() * rect.Pivot(), 0));
    }
}

std::optional<Mat4> Canvas::View() const {
    if (!inWorld) {
        return Compose({}, {}, Vec3(Screen::PixelsPerUnit()));
    }
    const Camera* camera = Camera::Main();
    const Mat4& drawn = GetObject().DrawMatrix();
    const float metresPerUnit = glm::length(Vec3(drawn[1]));
    const auto seen = camera != nullptr ? camera->Project(Vec3(drawn[3])) : std::nullopt;
    if (!seen || metresPerUnit == 0) {
        return std::nullopt;
    }
    const Vec2 screen = Input::ScreenSize();
    const float zoom = camera->Projection(screen.x / screen.y, seen->z + 1)[1][1];
    // Size falls with depth: a zoom of 2 on a screen 1080 high, 10 deep, gives 2 * 1080 / 2 / 10 =
    // 108 pixels.
    const float pixelsPerMetre = zoom * screen.y / 2 / seen->z;
    // The tag's own placement is taken out, which is what turns it to the camera.
    return Compose(Vec3(Vec2(*seen) * screen, 0), {}, Vec3(pixelsPerMetre * metresPerUnit)) *
           glm::inverse(GetObject().WorldMatrix());
}

void Canvas::Influence(Inherited& inherited) const {
    inherited.order = order;
    inherited.touchable &= !inWorld;
    inherited.inWorld |= inWorld;
    // Starts again from the whole screen, so a canvas below a mask is not cut by it. `order` is
    // likewise replaced, while touches once shut off stay off.
    inherited.clip = {{}, Input::ScreenSize()};
    inherited.clipRadius = 0;
}

void Canvas::OnEnabled() {
    FitToScreen();
    Screen::Get().Show(*this);
}

} // namespace strivane::ui
