/*
 * Swaps a canvas into an element's place in the tree and hangs the element below it, remembering
 * enough to undo this later. One element is held at a time.
 */
#include "tutorials/spotlight.h"

#include "platform/scene/object.h"
#include "platform/ui/layout.h"

namespace strivane {

void Spotlight::Lift(Object& target, Object& canvas) {
    PutBack();
    Object& parent = *target.Parent();
    _target = target;
    _canvas = canvas;
    _canvasHome = canvas.Parent();
    _parentCache = parent;
    _siblingIndexCache = target.SiblingIndex();
    if (auto* layout = parent.Get<ui::Layout>(); layout != nullptr && layout->IsEnabled()) {
        // Settles the siblings before the layout is switched off, as they keep these places until
        // PutBack.
        layout->Arrange();
        layout->SetEnabled(false);
        _heldLayout = layout;
    }

    canvas.SetParent(&parent, Keep::LocalPlacement);
    canvas.SetSiblingIndex(_siblingIndexCache);
    ui::Rect::Of(canvas).FillParent();
    target.SetParent(&canvas, Keep::LocalPlacement);
}

void Spotlight::PutBack() {
    // The canvas leaves first, because it occupies the element's sibling index.
    if (_canvas) {
        _canvas->SetParent(_canvasHome.Get(), Keep::LocalPlacement);
    }
    if (_target && _parentCache) {
        _target->SetParent(_parentCache.Get(), Keep::LocalPlacement);
        _target->SetSiblingIndex(_siblingIndexCache);
    }
    if (_heldLayout) {
        _heldLayout->SetEnabled(true);
    }
    *this = {};
}

} // namespace strivane
