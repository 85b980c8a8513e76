#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/panel.h"
#include "core/sound_manager.h"
#include "core/widgets/time_left.h"
#include "menus/main_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "wire/numbers.h"

namespace strivane {
namespace {

using Enums::DailyStatus;
using std::chrono::seconds;

/// Until the period that began at the stored moment is over; not positive when it is over or never began.
seconds Remaining(const char* startKey, seconds period) {
    const std::optional<DateTime> start = GameManager::Scurity.ReadDate(startKey);
    return start ? *start + period - DataInitialize::Get().ServerDateTime : seconds(0);
}

seconds UntilNextChallenge() {
    const seconds period(ParseInt(DataInitialize::Get().SettingGame.TimerDailyChallenge).value_or(0));
    return Remaining(ConstVariable::Game::DailyChallengeStaticStart, period);
}

seconds UntilNextGift() {
    return Remaining(ConstVariable::Game::DailyGiftStaticStart, DataInitialize::Get().SettingGame.GiftPeriod());
}

DailyStatus StatusAfter(seconds remaining) {
    return remaining > seconds(0) ? DailyStatus::Lock : DailyStatus::Open;
}

/// In whole minutes, rounded up: what is locked for a few seconds more still reads a minute, never nothing.
TimeLeft Countdown(seconds remaining) {
    return TimeLeft(std::chrono::ceil<std::chrono::minutes>(remaining));
}

} // namespace

DailyStatus MainUIScript::OpenLockDailyChallenge() {
    return StatusAfter(UntilNextChallenge());
}

DailyStatus MainUIScript::OpenLockGift() {
    return StatusAfter(UntilNextGift());
}

void MainUIScript::DailyChallengeStatus() {
    if (OpenLockDailyChallenge() == DailyStatus::Open) {
        DailyEventButton->interactable = true;
    } else {
        DailyChallengeLock();
    }
}

void MainUIScript::DailyChallengeLock() {
    DailyEventClock->SetActive(true);
    DailyEventTxt->SetText(Countdown(UntilNextChallenge()).HoursOrMinutes());
    DailyEventButton->interactable = false;
}

void MainUIScript::DailyGiftStatus() {
    if (OpenLockGift() == DailyStatus::Lock) {
        NextGiftAfterTakeGift();
        return;
    }
    ShowGiftLook(true, *EnableDailyGift);
    GameManager& game = *GameManager::instance;
    if (!game.FirstRun && std::exchange(game.ShowGiftOnce, false)) {
        DailyGift();
    }
}

void MainUIScript::DailyGift() {
    SoundManager::PlayButtonSound();
    if (OpenLockGift() == DailyStatus::Open) {
        DailyGiftUI->Show();
    } else {
        ShowGiftLook(false, *EnableDailyGift);
    }
}

void MainUIScript::NextGiftAfterTakeGift() {
    // A missed day claimed by video leaves the period as it was, and today's gift still to take.
    if (OpenLockGift() == DailyStatus::Open) {
        ShowGiftLook(true, *EnableDailyGift);
        return;
    }
    ShowGiftLook(false, *DisplayDailyGift);
    DailyGiftText->SetText(Countdown(UntilNextGift()).HoursMinutes());
}

void MainUIScript::ShowGiftLook(bool available, const Object& place) const {
    DailyGiftNow->SetActive(available);
    DailyGiftNext->SetActive(!available);
    DailyGiftButton->GetObject().SetPosition(place.Position());
}

} // namespace strivane
