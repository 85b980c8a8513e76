#pragma once

#include "platform/scene/component.h"
#include "platform/scene/tween.h"

// Decorations that play once, when their screen comes up. A place that one of them moves an object to is a sibling of
// that object, with the same anchor.

namespace strivane {

namespace ui {
class Graphic;
class Image;
} // namespace ui
class Picture;

/// Slides a challenge's content in each time that it is shown. Its owner shows one of the two cities.
class AnimationChallenge : public Component {
public:
    Handle<Object> StartPos;
    Handle<Object> EndPos;
    Handle<Object> Container;
    Handle<Object> Istanbul;
    Handle<Object> Subway;

    void OnEnabled() override;
    void OnDisabled() override;

    STRIVANE_FIELDS(AnimationChallenge, StartPos, EndPos, Container, Istanbul, Subway)

private:
    Tween _slide;
};

/// Parts the two sides of a result from its middle, in real time, and then shows their texts and the icon.
class AnimationResultMatch : public Component {
public:
    Handle<Object> center;
    Handle<Object> Left;
    Handle<Object> LeftPos;
    Handle<Object> LeftText;
    Handle<Object> Right;
    Handle<Object> RightPos;
    Handle<Object> RightTxt;
    Handle<Object> Icon;
    float DurationRightLeft = 0.5f;

    void OnStart() override;

    STRIVANE_FIELDS(AnimationResultMatch, center, Left, LeftPos, LeftText, Right, RightPos, RightTxt, Icon,
                    DurationRightLeft)

private:
    void ShowDetails(bool shown) const;
};

/// A hammer mends a window in a cloud of dust, from the beginning at each showing. Then this object hides itself.
class FixingWindowsUI : public Component {
public:
    Handle<ui::Image> WindowsCool;
    Handle<ui::Image> WindowsProken;
    /// The shards, seen only before the first daily challenge.
    Handle<Object> Proken;
    Handle<ui::Graphic> Fog1;
    Handle<ui::Graphic> Fog2;
    Handle<Object> Hummar;
    /// The hammer spends a second at each of the first five.
    std::vector<Handle<Object>> Targets;
    float Duration = 0.5f;
    float DurationFog = 5;
    float DurationEnableWindows = 4;

    /// Shows the repair of the window that was whole into this one.
    void ReplaceWindows(const Picture& sp) const;

    void OnLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override { tween::KillAll(this); }

    STRIVANE_FIELDS(FixingWindowsUI, WindowsCool, WindowsProken, Proken, Fog1, Fog2, Hummar, Targets, Duration,
                    DurationFog, DurationEnableWindows)

private:
    void ShowMended(bool mended) const;
};

/// Sends an airplane or a submarine across the screen.
class MoveAirplaneAndSubMarine : public Component {
public:
    Handle<Object> Airplane;
    Handle<Object> SubMarine;
    Handle<Object> StartPosAirplane;
    Handle<Object> EndPosAirplane;
    Handle<Object> StartPosSub;
    Handle<Object> EndPosSub;

    using Component::OnStart;
    void OnStart(bool isAirplane);

    STRIVANE_FIELDS(MoveAirplaneAndSubMarine, Airplane, SubMarine, StartPosAirplane, EndPosAirplane, StartPosSub,
                    EndPosSub)

private:
    Tween _crossing;
};

} // namespace strivane
