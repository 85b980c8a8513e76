/*
 * Each drawable remembers its index in the stage's list, so leaving needs no search: the last one
 * moves into the gap.
 */
#include "platform/render/stage.h"

namespace strivane {

void Drawable::OnEnabled() {
    auto& drawables = Stage::Get().drawables;
    _place = drawables.size();
    drawables.push_back(this);
}

void Drawable::LeaveStage() {
    if (_place != kOffStage) {
        auto& drawables = Stage::Get().drawables;
        drawables[_place] = drawables.back();
        drawables[_place]->_place = _place;
        drawables.pop_back();
        _place = kOffStage;
    }
}

} // namespace strivane
