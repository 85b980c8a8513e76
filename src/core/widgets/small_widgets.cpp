/*
 * Drives the loading displays and opens a web page at a button click. Both displays start an
 * endless Sequence when enabled and keep its Tween in _steps, which their headers kill on
 * disabling. The hyperlink instead hooks its button once, at start.
 */
#include "core/widgets/small_widgets.h"

#include "core/game_manager.h"
#include "localisation/language_manager.h"
#include "localisation/wording.h"
#include "platform/storage/browser.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {

void LoadingAnimation::OnEnabled() {
    Wording::Verbatim("Loading").ShowIn(*Loading);
    _steps = Sequence(this).Wait(AmimationSpeed).Call([this] { Step(); }).Loop(Tween::kForever);
}

void LoadingAnimation::Step() {
    if (!GameManager::instance) {
        return;
    }
    // With a maximum of 3, three steps add a dot each and the fourth restores the bare word.
    if (_numberOfDots < MaxNUmberOFDots) {
        ++_numberOfDots;
        Loading->SetText(Loading->GetText() + ".");
    } else {
        _numberOfDots = 0;
        Loading->SetText(LanguageManager::Get().GetText(*Loading, "FR.Loading") + " ");
    }
}

void LoadingRunningManager::OnEnabled() {
    RunnerImg->picture = FirstImg;
    const Sequence steps(this);
    // FirstImg is already showing, so it comes last and the loop runs on without a jump.
    for (const Picture* picture : {&SecoundImg, &ThirdImg, &FourthImg, &FirstImg}) {
        steps.Wait(Interval).Call([this, picture] { RunnerImg->picture = *picture; });
    }
    _steps = steps.Loop(Tween::kForever).InRealTime();
}

void OpenHyperlinks::OnStart() {
    GetObject().Require<ui::Button>().clicked.Add(this, [this] { Browser::Open(URL); });
}

} // namespace strivane
