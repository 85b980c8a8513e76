#pragma once

#include "platform/input/input.h"
#include "platform/ui/screen.h"
#include "support/engine_fixture.h"

namespace strivane::test {

/// An engine with one canvas, worked by a finger in canvas units.
class UiFixture : public EngineFixture {
protected:
    using EngineFixture::EngineFixture;

    /// Makes the canvas with this YAML list of children, and lets it settle.
    void Show(const std::string& children) {
        canvas = Spawn("Canvas: {}\nchildren:\n" + children);
        Step(2);
    }

    template <class T = ui::Rect>
    T& Part(std::string_view path) const {
        return canvas->Find(path)->Require<T>();
    }

    /// Left, bottom, right and top on the canvas, to the nearest unit.
    std::array<int, 4> Sides(std::string_view path) const {
        const ui::Area area = AreaOf(path);
        const glm::ivec4 sides(glm::round(Vec4(area.min, area.max)));
        return {sides[0], sides[1], sides[2], sides[3]};
    }

    Vec2 Middle(std::string_view path) const { return AreaOf(path).Centre(); }

    void Press(Vec2 at) { Feed(&Input::Press, at); }
    void Move(Vec2 to) { Feed(&Input::Move, to); }
    void Release(Vec2 at) { Feed(&Input::Release, at); }
    void Tap(Vec2 at) { Drag(at, at); }
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        Move(to);
        Release(to);
    }

    Handle<Object> canvas;

private:
    ui::Area AreaOf(std::string_view path) const {
        return Part(path).Bounds().Transformed(canvas->Find(path)->WorldMatrix());
    }

    void Feed(void (Input::*touch)(Vec2), Vec2 at) {
        (Input::Get().*touch)(at * ui::Screen::PixelsPerUnit());
        Step();
    }
};

} // namespace strivane::test
