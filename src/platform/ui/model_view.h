#pragma once

#include "platform/render/object_view.h"
#include "platform/ui/element.h"

namespace strivane::ui {

/// Shows, in its rectangle, what a camera with a subject sees: a 3D model inside a panel.
class ModelView : public Graphic {
public:
    Handle<Camera> camera;

    void Paint(Painter& painter) override;

    STRIVANE_FIELDS_AFTER(Graphic, ModelView, camera)

private:
    ObjectView _view;
};

} // namespace strivane::ui
