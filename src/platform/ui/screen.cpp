/*
 * Holds the canvases and the layouts waiting for their turn, and finds, arranges and draws what is
 * on them. Gather flattens the live root canvases into _shown in drawing order, with what each
 * element inherits; Draw walks that list forwards and HitAt backwards. The list is one shared
 * buffer, so another Gather overwrites what an earlier one returned.
 */
#include "platform/ui/screen.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/painter.h"

#include <algorithm>

namespace strivane::ui {
namespace {

const Vec2 kLeastCanvas{1920, 1080};
/// Layouts that size one another in a circle are left as they are after this many rounds.
constexpr int kMostLayoutRounds = 16;
/// Room round an element for its shadow or outline, in pixels.
constexpr float kPaintReach = 64;

} // namespace

Area Shown::Pixels() const {
    return element->GetRect().Bounds().Transformed(inherited.view * element->GetObject().WorldMatrix());
}

Screen::Screen() = default;
// Destroying _painter needs Painter as a complete type, which it is here.
Screen::~Screen() = default;

float Screen::PixelsPerUnit() {
    const Vec2 scales = glm::max(Input::ScreenSize(), 1.0f) / kLeastCanvas;
    // The smaller scale wins, so the canvas never falls below its least size: a 2560 by 1080
    // screen gives 1 pixel to a unit and a canvas 2560 wide.
    return std::min(scales.x, scales.y);
}

Vec2 Screen::CanvasSize() {
    return Input::ScreenSize() / PixelsPerUnit();
}

bool Screen::IsTouched() {
    const auto& touch = Input::CurrentTouch();
    return touch && !touch->fromKey && Get()._finger.IsOverElement();
}

Object* Screen::HitAt(Vec2 pixel) {
    const std::vector<Shown>& shown = Gather();
    // Goes backwards because the last drawn lies on top. The clip is in pixels, the rectangle in
    // canvas units. The test for empty pixels matters for an element scaled to nothing, for which
    // ToLocal gives the origin, a point that its bounds may well contain.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const Shown& candidate) {
        const Rect& rect = candidate.element->GetRect();
        return candidate.inherited.touchable && candidate.element->BlocksTouch() &&
               candidate.inherited.clip.Contains(pixel) && !candidate.Pixels().IsEmpty() &&
               rect.Bounds().Contains(rect.ToLocal(pixel / PixelsPerUnit()));
    });
    return hit != shown.rend() ? &hit->element->GetObject() : nullptr;
}

const std::vector<Shown>& Screen::Gather() {
    _shown.clear();
    for (const Handle<Canvas> canvas : _canvases) {
        if (const auto view = canvas && canvas->IsLive() && canvas->IsRoot() ? canvas->View() : std::nullopt) {
            Gather(canvas->GetObject(), {.view = *view});
        }
    }
    // Tags in the world lie under all that is on the screen.
    const auto orderOf = [](const Shown& shown) { return std::pair(!shown.inherited.inWorld, shown.inherited.order); };
    // Being stable, the sort keeps parents before their children among equal orders.
    std::ranges::stable_sort(_shown, {}, orderOf);
    return _shown;
}

void Screen::Gather(const Object& object, Inherited inherited) {
    const std::size_t first = _shown.size();
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element != nullptr && element->IsLive()) {
            element->Influence(inherited);
            _shown.push_back({element});
        }
    }
    // A second pass, so that every element of the object gets the combined influence, whatever the
    // order of the components. As inherited is passed by value, siblings do not affect one
    // another.
    for (std::size_t i = first; i < _shown.size(); ++i) {
        _shown[i].inherited = inherited;
    }
    for (const Object* child : object.Children()) {
        if (child->IsActive()) {
            Gather(*child, inherited);
        }
    }
}

void Screen::HandleInput() {
    // Canvases are refitted before the finger is followed, so that touches meet the new sizes.
    if (std::exchange(_fittedSize, CanvasSize()) != CanvasSize()) {
        for (const Handle<Canvas> canvas : _canvases) {
            if (canvas) {
                canvas->FitToScreen();
            }
        }
    }
    _finger.Follow();
}

void Screen::Arrange() {
    for (int round = 0; round < kMostLayoutRounds && !_unarranged.empty(); ++round) {
        // The queue is taken out first, so requests made while arranging fall into the next round.
        // Those left after the last round stay queued for the next call.
        for (const Handle<Layout> layout : std::exchange(_unarranged, {})) {
            if (layout) {
                layout->Arrange();
            }
        }
    }
}

void Screen::Draw() {
    // Made at the first draw, because a Painter holds a GL texture from the start.
    if (!_painter) {
        _painter = std::make_unique<Painter>();
    }
    for (const Shown& shown : Gather()) {
        const Area pixels = shown.Pixels();
        // Skips what is clear, has no area or lies wholly outside its clip, even with its shadow.
        if (shown.inherited.alpha > 0 && !pixels.IsEmpty() &&
            !pixels.Grown(kPaintReach).Overlap(shown.inherited.clip).IsEmpty()) {
            _painter->Begin(*shown.element, shown.inherited, PixelsPerUnit());
            shown.element->Paint(*_painter);
        }
    }
    _painter->Finish(Input::ScreenSize());
}

void Screen::Show(Canvas& canvas) {
    // Drops dead handles and any earlier entry, so a canvas shown again moves to the end, above
    // others of the same order.
    std::erase_if(_canvases, [&](Handle<Canvas> listed) { return !listed || listed == canvas; });
    _canvases.emplace_back(canvas);
}

void Screen::ArrangeLater(Layout& layout) {
    _unarranged.emplace_back(layout);
}

} // namespace strivane::ui
