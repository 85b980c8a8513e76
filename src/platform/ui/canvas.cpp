#include "platform/ui/canvas.h"

#include "platform/input/input.h"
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
    return Compose({}, {}, Vec3(Screen::PixelsPerUnit()));
}

void Canvas::Influence(Inherited& inherited) const {
    inherited.order = order;
    inherited.touchable &= !inWorld;
    inherited.clip = {{}, Input::ScreenSize()};
    inherited.clipRadius = 0;
}

void Canvas::OnEnabled() {
    FitToScreen();
    Screen::Get().Show(*this);
}

} // namespace strivane::ui
