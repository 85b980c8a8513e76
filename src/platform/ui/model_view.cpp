/*
 * Draws what a live camera sees at the rectangle's resting pixel size, which small changes of
 * scale leave alone, and paints it as a live quad.
 */
#include "platform/ui/model_view.h"

#include "platform/render/camera.h"
#include "platform/ui/painter.h"

namespace strivane::ui {

void ModelView::Paint(Painter& painter) {
    if (!camera || !camera->IsLive() || colour.a <= 0) {
        return;
    }
    const glm::ivec2 pixels(glm::round(GetRect().Size() * painter.RestingPixelsPerUnit()));
    painter.LiveQuad(GetRect().Bounds(), colour, _view.Draw(*camera, pixels.x, pixels.y));
}

} // namespace strivane::ui
