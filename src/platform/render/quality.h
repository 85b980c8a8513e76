#pragma once

#include "platform/base/service.h"

namespace strivane {

/// The settings that trade looks for speed. They may be changed at any time, with or without GL.
class Quality : public Service<Quality> {
public:
    /// How far from the camera shadows fall, within what the scene's Lighting allows; 0 for no shadows.
    float shadowDistance = 150;
    bool verticalSync = true;
    /// Held where vertical sync does not set the pace; 0 for no limit.
    int targetFrameRate = 60;
    bool smoothEdges = true;
};

} // namespace strivane
