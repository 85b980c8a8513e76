#pragma once

#include "core/panels/panel.h"

namespace strivane {

namespace ui {
class Text;
}

/// The choice of a city, which sends the challenge to the selected friend.
class SelectCityModeScript : public GlobalGenericClass {
public:
    Handle<ui::Button> IstanbulButton;
    Handle<ui::Button> BaseButton;
    Handle<ui::Button> CloseButton;

    /// Challenges the friend on this connection and puts up the waiting panel; nothing while presence is offline.
    void Challenge(int id, const std::string& InGame);

    void OnEnabled() override;
    void OnStart() override;

    STRIVANE_FIELDS(SelectCityModeScript, IstanbulButton, BaseButton, CloseButton)

private:
    void Choose(const std::string& city, float laneDistance);
    static Task AwaitAnswer();
};

/// On the box of an incoming challenge: counts down from each showing, and refuses at zero.
class AutoRefuseChallengeScript : public Component {
public:
    static constexpr int kSecondsToAnswer = 10;

    /// The seconds that the next tick shows.
    int Duration = kSecondsToAnswer;
    Handle<ui::Text> Text;

    /// One tick.
    void DurationRefuse();

    void OnEnabled() override;
    void OnDisabled() override { _ticks.Stop(); }

    STRIVANE_FIELDS(AutoRefuseChallengeScript, Text)

private:
    TaskHandle _ticks;
};

} // namespace strivane
