#include "race/scenery/tram.h"

#include "platform/physics/collider.h"
#include "platform/scene/tween.h"

namespace strivane {

void TramAnimation::HeadFor(Handle<Object> waypoint) const {
    if (!waypoint) {
        return;
    }
    Object& tram = GetObject();
    tween::KillAll(tram);
    // A line that lies on a pattern is moved with it, perhaps in the middle of a leg.
    const Tween leg = waypoint->Parent() == tram.Parent() ? tween::MoveLocal(tram, waypoint->LocalPosition(), Speed)
                                                          : tween::Move(tram, waypoint->Position(), Speed);
    leg.WithEase(Ease::Linear);
    tween::Rotate(tram, waypoint->Rotation(), Speed).WithEase(Ease::Linear);
}

void TramAnimation::SetPostionToStart() const {
    if (StartPostion) {
        GetObject().SetPosition(StartPostion->Position());
    }
}

void TramPoint::OnCollisionEnter(Collider& other) {
    if (const auto* tram = other.GetObject().Get<TramAnimation>()) {
        tram->HeadFor(NextPostion);
    }
}

} // namespace strivane
