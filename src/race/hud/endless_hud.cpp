/*
 * Counts an endless run in and handles its pause menu. At the start the buttons are bound and the
 * countdown is queued as one sequence, whose last step hides the number and raises IsRacing.
 * Pausing works through the game's global time scale.
 */
#include "race/hud/endless_hud.h"

#include "core/game_manager.h"
#include "core/logger.h"
#include "core/widgets/taps.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "race/hud/race_screens.h"
#include "race/race_manager.h"

namespace strivane {
namespace {

constexpr float kBeatSeconds = 1;
constexpr float kPopSeconds = 0.3f;

void Exit() {
    // The time scale is global, so a pause left at 0 would follow the player into the menu.
    GameManager::SetTimeScale(1);
    ManagersUI::LeaveRace();
}

} // namespace

void InGameEndLessUI::OnStart() {
    OnTap(PauseBtn, this, [this] { Pause(); });
    OnTap(ContinieoBtn, this, [this] { Continue(); });
    OnTap(ExitBtn, this, Exit);

    Count("3");
    seq = Sequence(this);
    seq.Wait(kBeatSeconds).Call([this] { Count("2"); });
    seq.Wait(kBeatSeconds).Call([this] { Count("1"); });
    // The last number stands for two beats: "3" shows at 0 s, "2" at 1 s, "1" at 2 s, and the run
    // starts at 4 s.
    seq.Wait(2 * kBeatSeconds).Call([this] { StartRun(); });
}

void InGameEndLessUI::Count(const char* number) const {
    CounterStart->SetText(number);
    // Back to nothing first, so that each number pops up anew.
    CounterStart->GetObject().SetLocalScale(0);
    tween::Scale(CounterStart->GetObject(), 1, kPopSeconds).WithEase(Ease::OutBack);
    Sounds->Count();
}

void InGameEndLessUI::StartRun() const {
    CounterStart->GetObject().SetActive(false);
    Sounds->Go();
    PlayerControl_Manager::Instance->IsRacing = true;
}

void InGameEndLessUI::Pause() const {
    PausePanel->SetActive(true);
    const bool resumes =
        GameManager::instance->GameMode == Enums::GameMode::Endless && GameManager::GetTimeScale() == 0;
    GameManager::SetTimeScale(resumes ? 1 : 0);
}

void InGameEndLessUI::Continue() const {
    PausePanel->SetActive(false);
    if (GameManager::GetTimeScale() != 1) {
        GameManager::SetTimeScale(1);
        KovatrimCore::Logger::LogWarning("Time Scale= 1");
    }
}

} // namespace strivane
