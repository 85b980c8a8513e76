#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The loose pieces of a breakable obstacle: every object on or below it that has a rigid body and a collider.
class DestroyBarrier : public Component {
public:
    /// The pieces are scattered.
    bool IsDestroied = false;
    /// Its address on both phones, given by the RoadManager.
    int TrapID = -1;
    int PatterntID = -1;

    /// Scatters the pieces of a whole barrier.
    void DestroyObjs();
    /// Lets the pieces settle and, `duration` seconds later, puts a barrier that is still broken back.
    Task RestingObjs(float duration);
    /// Puts a broken barrier back at once.
    void ResetObjs();

    void OnStart() override;

private:
    struct TrapObj {
        Handle<Object> ObjTransform;
        /// Local.
        Vec3 ObjPos;
        /// In the world.
        Quat ObjRot;
    };

    void SetLoose(bool loose) const;
    void SetKinematic(bool kinematic) const;

    std::vector<TrapObj> _objects;
};

} // namespace strivane
