#pragma once

#include "platform/ui/element.h"
#include "platform/ui/finger.h"

namespace strivane {
class ComponentRegistry;
}

namespace strivane::ui {

class Canvas;
class Layout;

/// A live element with what it inherits.
struct Shown {
    Element* element;
    Inherited inherited;

    /// Its rectangle in the screen's pixels, before clipping.
    Area Pixels() const;
};

/// Runs the canvases: hands them the finger, lays them out and draws them. Only drawing needs GL, and a frame without a
/// touch or a change costs nothing else.
class Screen : public Service<Screen> {
public:
    Screen();
    ~Screen();
    static void RegisterComponents(ComponentRegistry& registry);

    static float PixelsPerUnit();
    static Vec2 CanvasSize();

    /// Whether a finger is down on something that blocks touches.
    static bool IsTouched();
    /// What a finger on this pixel would hit, or null.
    Object* HitAt(Vec2 pixel);
    /// All live elements, from the back to the front.
    const std::vector<Shown>& Gather();

    // For the engine and the components

    void HandleInput();
    void Arrange();
    void Draw();
    void Show(Canvas& canvas);
    void ArrangeLater(Layout& layout);

private:
    void Gather(const Object& object, Inherited inherited);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<Layout>> _unarranged;
    std::vector<Shown> _shown;
    Vec2 _fittedSize;
    Finger _finger;
    std::unique_ptr<Painter> _painter;
};

} // namespace strivane::ui
