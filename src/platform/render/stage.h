#pragma once

#include "platform/scene/component.h"

namespace strivane {

class Camera;
class DrawList;
class Lighting;
class Scenery;

/// A component that has something to show in 3D while it is live.
class Drawable : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override { LeaveStage(); }

    /// Adds what it shows now. Only called where there is GL.
    virtual void Submit(DrawList& list) = 0;

protected:
    void LeaveStage();

private:
    static constexpr std::size_t kOffStage = ~std::size_t{0};

    std::size_t _place = kOffStage;
};

/// The live components that drawing needs, so that it never walks the scene tree.
class Stage : public Service<Stage> {
public:
    /// In no order.
    std::vector<Drawable*> drawables;
    /// These two in the order in which they were switched on.
    std::vector<Camera*> cameras;
    std::vector<Lighting*> lightings;
    /// Switched on since the last drawing.
    std::vector<Handle<Scenery>> newScenery;
};

} // namespace strivane
