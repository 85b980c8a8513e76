#pragma once

#include "platform/scene/component.h"

namespace strivane {

namespace ui {
class Button;
}

/// The pieces of a board game that has no rules yet. No scene uses it.
class Game : public Component {
public:
    Handle<ui::Button> Rock;
    std::vector<Handle<Object>> Places;
    std::vector<Handle<Object>> block;
    std::vector<Handle<Object>> white;

    void ExploreTheEmptyPlace() {}
    void RockMove() {}

    STRIVANE_FIELDS(Game, Rock, Places, block, white)
};

} // namespace strivane
