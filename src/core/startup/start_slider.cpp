/*
 * Shows what lies behind the curtain, lets the slow frame pass, then raises the curtain and hands
 * over to InitializeGame.
 */
#include "core/startup/start_slider.h"

#include "core/sound_manager.h"
#include "core/startup/initialize_game.h"
#include "platform/ui/image.h"
#include "platform/ui/tweens.h"

namespace strivane {

void AnimationSliderToStart::StartGame() {
    // A second rise would call Initializer again and push the start-up a step ahead of its work.
    if (!std::exchange(_begun, true)) {
        Run(Rise());
    }
}

Task AnimationSliderToStart::Rise() {
    co_await NextFrame();
    Behind->SetActive(true);
    // Making those pictures lengthens the next frame, which would jerk a curtain that was already moving.
    co_await NextFrame();
    co_await NextFrame();
    ui::Rect& rect = Slider->GetRect();
    // By default this takes 2 seconds of movement and 1 of waiting, whatever the game's time
    // scale.
    Sequence(this)
        .Then(tween::Pivot(rect, {rect.Pivot().x, 1}, Duration).WithEase(Ease::Linear))
        .With(tween::Fill(*Slider, 0, Duration).WithEase(Ease::Linear))
        .Wait(WaitToStart)
        .Call([this] {
            InitializeGame::instance->Initializer();
            SoundManager::Get().Intro->Play();
            GetObject().SetActive(false);
        })
        .InRealTime();
}

} // namespace strivane
