#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// The two trains beside the road. Each runs the way the runners do, and comes round again from behind them once it
/// has run off the road that is laid.
class moveTrain : public Component {
public:
    Handle<Object> ShortTrainTrain;
    Handle<Object> LongTrain;
    float trainSpeed = 0;
    float LongtrainSpeed = 0;

    void OnFixedStep() override;

    STRIVANE_FIELDS(moveTrain, ShortTrainTrain, LongTrain, trainSpeed, LongtrainSpeed)
};

} // namespace strivane
