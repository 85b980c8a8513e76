#pragma once

#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "platform/ui/picture.h"

namespace strivane {

namespace ui {
class Image;
class Text;
} // namespace ui

/// The word for "loading", followed by one dot more at each step.
class LoadingAnimation : public Component {
public:
    Handle<ui::Text> Loading;
    /// The seconds between steps.
    float AmimationSpeed = 0.35f;
    int MaxNUmberOFDots = 3;

    void OnEnabled() override;
    void OnDisabled() override { _steps.Kill(); }

    STRIVANE_FIELDS(LoadingAnimation, Loading, AmimationSpeed, MaxNUmberOFDots)

private:
    void Step();

    int _numberOfDots = 0;
    Tween _steps;
};

/// A runner in four pictures, in real time.
class LoadingRunningManager : public Component {
public:
    Picture FirstImg;
    Picture SecoundImg;
    Picture ThirdImg;
    Picture FourthImg;
    Handle<ui::Image> RunnerImg;
    /// The seconds for which each picture shows.
    float Interval = 0.11f;

    void OnEnabled() override;
    void OnDisabled() override { _steps.Kill(); }

    STRIVANE_FIELDS(LoadingRunningManager, FirstImg, SecoundImg, ThirdImg, FourthImg, RunnerImg, Interval)

private:
    Tween _steps;
};

/// On a button: opens a web page.
class OpenHyperlinks : public Component {
public:
    std::string URL;

    void OnStart() override;

    STRIVANE_FIELDS(OpenHyperlinks, URL)
};

// These two only mark their objects.

class ItemButtonBored : public Component {
public:
    bool EnableClick = true;
    int x = 0;
    int y = 0;
    int Arrangement = 0;

    STRIVANE_FIELDS(ItemButtonBored, EnableClick, x, y, Arrangement)
};

class RacingManager : public Component {};

} // namespace strivane
