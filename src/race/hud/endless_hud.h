#pragma once

#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace strivane {

namespace ui {
class Button;
class Text;
} // namespace ui
class CountdownSounds;

/// The HUD of the endless run: it counts the run in by itself, and pauses it.
class InGameEndLessUI : public Component {
public:
    Handle<ui::Button> PauseBtn;
    Handle<Object> PausePanel;
    Handle<ui::Button> ContinieoBtn;
    Handle<ui::Button> ExitBtn;
    Handle<ui::Text> CounterStart;
    Handle<CountdownSounds> Sounds;
    /// The countdown.
    Sequence seq;

    void OnStart() override;

    STRIVANE_FIELDS(InGameEndLessUI, PauseBtn, PausePanel, ContinieoBtn, ExitBtn, CounterStart, Sounds)

private:
    void Count(const char* number) const;
    void StartRun() const;
    void Pause() const;
    void Continue() const;
};

} // namespace strivane
