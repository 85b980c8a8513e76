/*
 * Moves the two trains at a fixed step, one on either side of the road, and puts each back when it
 * passes the end.
 */
#include "race/scenery/trains.h"

#include "race/road_manager.h"

namespace strivane {
namespace {

/// From the middle of the road.
constexpr float kTrackOffset = 8.45f;

// The train runs toward falling z, so the end is passed when its z drops below the limit. Without
// a next pattern it just runs on.
void Drive(Object& train, float speed, float trackX) {
    const RoadManager* road = RoadManager::Instance.Get();
    if (road != nullptr && road->NextPattern &&
        train.Position().z < road->NextPattern->Position().z + road->CurrentPatternLength) {
        train.SetPosition(road->CurrentPattern->Position() + kRight * trackX);
        // Otherwise the jump back would be drawn as a sweep along the road.
        train.SkipInterpolation();
    } else {
        train.SetPosition(train.Position() - kForward * (speed * Clock::kFixedStep));
    }
}

} // namespace

void moveTrain::OnFixedStep() {
    Drive(*ShortTrainTrain, trainSpeed, -kTrackOffset);
    Drive(*LongTrain, LongtrainSpeed, +kTrackOffset);
}

} // namespace strivane
