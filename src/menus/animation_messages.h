#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// Names the part of a message panel that grows and shrinks when the panel is opened and closed.
class AnimationMessages : public Component {
public:
    Handle<Object> dialog;

    STRIVANE_FIELDS(AnimationMessages, dialog)
};

} // namespace strivane
