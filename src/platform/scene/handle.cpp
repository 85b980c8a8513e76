#include "platform/scene/handle.h"

namespace strivane {

Entity::Entity() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.push_back({nullptr, 1});
    }
    const std::uint32_t index = _freeSlots.back();
    _freeSlots.pop_back();
    _slots[index].entity = this;
    _id = {index, _slots[index].generation};
}

Entity::~Entity() {
    Slot& slot = _slots[_id.index];
    slot.entity = nullptr;
    // A slot that has used up its generations is never let again.
    if (++slot.generation != 0) {
        _freeSlots.push_back(_id.index);
    }
}

} // namespace strivane
