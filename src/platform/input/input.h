#pragma once

#include "platform/base/math.h"
#include "platform/scene/handle.h"

#include <deque>
#include <optional>
#include <string>

namespace strivane {

enum class TouchPhase { Began, Moved, Still, Ended };

/// The first finger on the screen, or the mouse while its button is down.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// In pixels of the screen, from its bottom left corner.
    Vec2 position;
    /// Part of a swipe made with a key. Controls ignore such a touch, and it never counts as being over one.
    bool fromKey = false;
};

enum class SwipeDirection { Left, Right, Up, Down };

/// What the player does in this frame. Devices and scripts feed it; a frame sees one phase of a touch, so even the
/// quickest tap begins in one frame and ends in a later one.
class Input : public Service<Input> {
public:
    static const std::optional<Touch>& CurrentTouch() { return Get()._touch; }
    /// Where the finger or the mouse was last, down or not.
    static Vec2 PointerPosition() { return Get()._pointer; }
    /// Notches of the wheel; positive is away from the player.
    static float Wheel() { return Get()._now.wheel; }
    /// Whether the back key was released, and `asker` is the one to hear of it.
    static bool BackReleased(Owner asker = nullptr) { return Get()._now.back && Get()._backCaptor == asker; }
    /// For what covers the whole game: keeps the back key to itself for as long as it exists.
    static void CaptureBack(Owner captor) { Get()._backCaptor = captor; }
    /// What was typed, in UTF-8, with '\b' for the backspace key and '\n' for the return key.
    static const std::string& Typed() { return Get()._now.typed; }

    /// The size of what is drawn on, in pixels; also when nothing is drawn.
    static Vec2 ScreenSize() { return Get()._screenSize; }

    /// Set by a text field while it has the focus: letter keys then type and do not swipe.
    static void SetTyping(bool typing) { Get()._typing = typing; }
    static bool IsTyping() { return Get()._typing; }

    // Feeding, between frames

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    /// A whole swipe across the middle of the screen. Ignored while a finger is down.
    void Swipe(SwipeDirection direction);
    void Scroll(float notches) { _next.wheel += notches; }
    void ReleaseBack() { _next.back = true; }
    void Type(std::string_view text) { _next.typed += text; }
    void SetScreenSize(Vec2 pixels) { _screenSize = pixels; }
    /// Whether frames have seen all the touches that were fed.
    bool IsDrained() const { return _queue.empty(); }

    void BeginFrame();

private:
    struct Keys {
        float wheel = 0;
        bool back = false;
        std::string typed;
    };

    std::deque<Touch> _queue;
    std::optional<Touch> _touch;
    Keys _now;
    Keys _next;
    Owner _backCaptor;
    Vec2 _pointer;
    Vec2 _screenSize{1280, 720};
    bool _down = false;
    bool _typing = false;
};

} // namespace strivane
