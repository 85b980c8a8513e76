/*
 * Finds what a player could see or touch, and puts it into words. The queries start from the
 * elements that the screen gathers in drawing order, so walking them backwards gives the frontmost
 * first. FindVisible does so to match a target by its text or by the end of an object's path;
 * AimAt then uses Obstacle to choose a match that a finger would reach, or throws a CommandError
 * with the reason. Nothing is kept between calls, so each result describes the screen at that
 * moment.
 */
#include "sight.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/text/arabic.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/screen.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "stepper.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

/// In canvas units.
constexpr float kFinger = 88;

bool IsVisible(const ui::Shown& shown) {
    const ui::Area pixels = shown.Pixels();
    // The middle decides: an element half scrolled out of its list counts as visible only while
    // its centre is inside the clip.
    return shown.inherited.alpha > 0 && !pixels.IsEmpty() && shown.inherited.clip.Contains(pixels.Centre());
}

std::vector<ui::Shown> VisibleElements() {
    std::vector<ui::Shown> visible = ui::Screen::Get().Gather();
    // Erasing keeps the drawing order, on which the callers rely to tell front from back.
    std::erase_if(visible, [](const ui::Shown& shown) { return !IsVisible(shown); });
    return visible;
}

/// The element's text on one line; empty when it shows none.
std::string TextOf(const ui::Element& element) {
    const auto* text = dynamic_cast<const ui::Text*>(&element);
    std::string line = text != nullptr && text->colour.a > 0 ? ReadableText(text->GetText()) : "";
    std::ranges::replace(line, '\n', ' ');
    return line;
}

bool Reads(const ui::Element& element, const std::string& wanted) {
    const std::string text = TextOf(element);
    // Arabic text may be held in its shaped form, so the wanted words are also shaped and made
    // readable again in the same way before comparing. An element without text matches nothing.
    return !text.empty() && (text == wanted || text == ReadableText(ShapeArabic(wanted)));
}

void CollectActive(const std::vector<Object*>& objects, std::string_view pathEnd, std::vector<Object*>& found) {
    for (Object* object : objects) {
        // An inactive object hides its whole branch, so its children are not searched even if they
        // are active themselves.
        if (object->IsActive()) {
            if (object->PathEndsWith(pathEnd)) {
                found.push_back(object);
            }
            CollectActive(object->Children(), pathEnd, found);
        }
    }
}

Vec2 MiddleOf(Object& object) {
    const auto* rect = object.Get<ui::Rect>();
    // An object without a rect is taken at its own origin. The point goes from local to canvas
    // units by the matrix and then to pixels: (100, 50) at 2 pixels per unit is (200, 100).
    const Vec2 middle = rect != nullptr ? rect->Bounds().Centre() : Vec2();
    return Vec2(TransformPoint(object.WorldMatrix(), Vec3(middle, 0))) * ui::Screen::PixelsPerUnit();
}

/// Why a finger on the middle of the object would not reach it; empty if it would.
std::string Obstacle(Object& object) {
    const Object* hit = ui::Screen::Get().HitAt(MiddleOf(object));
    if (hit == nullptr) {
        return "takes no touch";
    }
    // A label is reached through the control that it lies on.
    const auto* control = object.GetInParents<ui::Control>();
    // For a label on a button the touch may land on the button's background, which is not within
    // the label; both have the same control above them, so the label still counts as reached.
    const bool sameControl = control != nullptr && control == hit->GetInParents<ui::Control>();
    if (!hit->IsWithin(object) && !sameControl) {
        return "is covered by " + hit->Path();
    }
    return sameControl && !control->interactable ? "is disabled" : "";
}

// Never returns an empty list, so callers may take the front without a test.
std::vector<Object*> RequireVisible(const Target& target) {
    std::vector<Object*> found = FindVisible(target);
    if (found.empty()) {
        throw CommandError(fmt::format("{} is not visible", target.Written()));
    }
    return found;
}

std::string DescribeControl(const ui::Control& control) {
    Object& object = control.GetObject();
    const std::string obstacle = Obstacle(object);
    // Disabled is tested first, because Obstacle has a text for that too and it would otherwise
    // read as covered. A control that takes no touch at all is also called covered.
    const char* state = !control.interactable ? " disabled" : obstacle.empty() ? "" : " covered";
    if (const auto* slider = dynamic_cast<const ui::Slider*>(&control)) {
        return fmt::format("slider {} {:.2f}{}", object.Path(), slider->Value(), state);
    }
    return fmt::format("{} {}{}", object.Get<ui::TextInput>() != nullptr ? "input" : "button", object.Path(), state);
}

/// Whether something drawn after the element hides its middle from a player.
bool IsCovered(const std::vector<ui::Shown>& drawn, std::size_t index) {
    const Vec2 pixel = drawn[index].Pixels().Centre();
    return std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(index) + 1, drawn.end(), [&](const ui::Shown& over) {
        const ui::Rect& rect = over.element->GetRect();
        // The point is turned into the other element's own space, so a rotated or scaled one is
        // tested by its true shape.
        return over.inherited.alpha > 0 && over.element->BlocksTouch() && over.inherited.clip.Contains(pixel) &&
               rect.Bounds().Contains(rect.ToLocal(pixel / ui::Screen::PixelsPerUnit()));
    });
}

} // namespace

std::vector<Object*> FindVisible(const Target& target) {
    const std::vector<ui::Shown> visible = VisibleElements();
    std::vector<Object*> named;
    if (!target.isText) {
        // For a text target `named` stays empty, and the loops over it do nothing.
        CollectActive(World::Roots(), target.name, named);
    }

    std::vector<Object*> found;
    const auto add = [&](Object* object) {
        if (std::ranges::find(found, object) == found.end()) {
            found.push_back(object);
        }
    };
    // Backwards, so that the frontmost match comes first; `add` keeps an object with several
    // matching elements from being listed twice.
    for (auto shown = visible.rbegin(); shown != visible.rend(); ++shown) {
        Object& object = shown->element->GetObject();
        if (target.isText && Reads(*shown->element, target.name)) {
            add(&object);
        }
        for (Object* candidate : named) {
            // An object that draws nothing itself is seen through what lies below it.
            if (candidate == &object || (candidate->Get<ui::Element>() == nullptr && object.IsWithin(*candidate))) {
                add(candidate);
            }
        }
    }
    for (Object* candidate : named) {
        // The gathered elements cannot vouch for an object that has none or that lies under no
        // rect. Such an object counts as visible by being active, and comes after those that were
        // seen drawn.
        if (candidate->GetAll<ui::Element>().empty() || candidate->GetInParents<ui::Rect>() == nullptr) {
            add(candidate);
        }
    }
    return found;
}

// Of several matches the frontmost reachable one wins: if the first of two is covered, the second
// is aimed at. When all are blocked, the error gives the obstacle of the frontmost.
Vec2 AimAt(const Target& target) {
    const std::vector<Object*> found = RequireVisible(target);
    for (Object* object : found) {
        if (Obstacle(*object).empty()) {
            return MiddleOf(*object);
        }
    }
    throw CommandError(fmt::format("{} {}", target.Written(), Obstacle(*found.front())));
}

// Asks only for visibility, not for reach, which is enough for the end of a drag.
Vec2 MiddleOf(const Target& target) {
    return MiddleOf(*RequireVisible(target).front());
}

std::vector<std::string> DescribeScreen() {
    std::vector<std::string> lines;
    for (const ui::Shown& shown : VisibleElements()) {
        if (const std::string text = TextOf(*shown.element); !text.empty()) {
            lines.push_back(fmt::format("text {} \"{}\"", shown.element->GetObject().Path(), text));
        } else if (const auto* control = dynamic_cast<const ui::Control*>(shown.element)) {
            lines.push_back(DescribeControl(*control));
        }
    }
    return lines;
}

std::vector<std::string> DescribeTappable() {
    std::vector<std::string> lines;
    const std::vector<ui::Shown> visible = VisibleElements();
    for (auto shown = visible.rbegin(); shown != visible.rend(); ++shown) {
        const auto* control = dynamic_cast<const ui::Control*>(shown->element);
        if (control == nullptr || !control->interactable || !Obstacle(control->GetObject()).empty()) {
            continue;
        }
        const std::string line = DescribeControl(*control);
        // Controls whose descriptions are the same, path included, are listed once.
        if (std::ranges::find(lines, line) == lines.end()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> FindLayoutFaults() {
    const ui::Area screen = ui::Area{{}, Input::ScreenSize()};
    std::vector<std::string> faults;
    const std::vector<ui::Shown> drawn = ui::Screen::Get().Gather();
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const ui::Shown& shown = drawn[index];
        const ui::Area pixels = shown.Pixels();
        // What shows any of itself counts, even with its middle off the screen; what a list scrolls away does not.
        const bool scrolls = shown.inherited.clip != screen;
        if (shown.inherited.alpha <= 0 || pixels.IsEmpty() || (scrolls && !IsVisible(shown)) ||
            pixels.Overlap(screen).IsEmpty()) {
            continue;
        }
        const std::string path = shown.element->GetObject().Path();
        if (auto* text = dynamic_cast<ui::Text*>(shown.element); text != nullptr && text->colour.a > 0) {
            if (text->Layout().overflows || text->Layout().lacksGlyph) {
                // A text with both faults is reported as overflowing only.
                faults.push_back(path + (text->Layout().overflows ? " overflows" : " lacks a glyph"));
            }
            // Whether the data left it empty or the code that fills it has not, a player sees a gap; but an empty field
            // shows its hint instead.
            if (text->GetText().find_first_not_of(" \t\n") == std::string::npos &&
                text->GetObject().GetInParents<ui::TextInput>() == nullptr && !IsCovered(drawn, index)) {
                faults.push_back(path + " is empty");
            }
        }
        const auto* control = dynamic_cast<const ui::Control*>(shown.element);
        // The overlap equals the element only when it lies wholly inside the screen, grown by one
        // pixel to forgive rounding. On a screen 1280 wide, a right edge at 1280.5 passes and one
        // at 1282 does not.
        if (control != nullptr && !scrolls && pixels.Overlap(screen.Grown(1)) != pixels) {
            faults.push_back(path + " reaches off the screen");
        }
        // A finger covers some 88 units of the canvas; anything smaller is missed as often as it is hit. The size is
        // the one laid out, before any tween scales it.
        if (const Vec2 size = shown.element->GetRect().Bounds().Size(); control != nullptr && control->interactable &&
                                                                        shown.inherited.touchable &&
                                                                        std::min(size.x, size.y) < kFinger - 0.5f) {
            // The half unit of leeway matches the rounding here: a side of 87.6 would print as 88
            // and is let through, while 87.4 prints as 87 and is reported.
            faults.push_back(fmt::format("{} is {:.0f} by {:.0f}, too small for a finger", path, size.x, size.y));
        }
    }
    return faults;
}

} // namespace strivane
