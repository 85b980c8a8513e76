// The overlay's one drag step: the drone goes into the first slot of the loadout.

#include "core/game_manager.h"
#include "core/logger.h"
#include "localisation/language_manager.h"
#include "menus/loadout/loadout_panel.h"
#include "menus/loadout/slots.h"
#include "platform/ui/button.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {
namespace {

using Enums::UI_TutorialData;
namespace Logger = KovatrimCore::Logger;

/// In seconds: for the loadout to settle after it opens, and for the screen to dim over it.
constexpr double kLoadoutSettling = 0.5;
constexpr double kLoadoutDimming = 1.1;

bool IsFirstSlotFull() {
    return PowerUI::inctance->ListSlots.front()->isFull;
}

} // namespace

void UITutorialManager::SetPowerTutorialObjects() {
    const PowerUI& loadout = *PowerUI::inctance;
    PowerTutorialObjects = {{loadout.DronPlaces->GetObject(), loadout.ListTarget.front()->GetObject(),
                             LanguageManager::Get().GetText("FR.EquipPowers"), PosObject::DownRight}};
}

Task UITutorialManager::StartTutorailPower() {
    co_await Seconds(kLoadoutSettling);
    if (IsListRunning() || TheOpenedUi != PowerUI::inctance->GetObject()) {
        co_return;
    }
    if (GameManager::Player.ItemIsOwned(NameOf(Enums::TypeItem::dron)) && !IsFirstSlotFull()) {
        StartPowerUIToturial();
    } else {
        SavePlayerFlags(UI_TutorialData::IsPower, false, true);
    }
}

Task UITutorialManager::StartPowerTutorial() {
    Logger::Log("Power UI tutorial stated");
    // The drone's place is at the top of the list, which may have been scrolled, or be scrolling, away.
    PowerUI::inctance->ShowTop();
    _currentMovableTutorialObjects = &PowerTutorialObjects;
    _currentIndex = 0;
    Dim();
    co_await Seconds(kLoadoutDimming);
    PowerUI::inctance->ShowTop();
    SetPowerTutorialObjects();
    SetFocusUITutorial(PowerTutorialObjects.front());
}

bool UITutorialManager::IsPowerStepCurrent() const {
    return _currentMovableTutorialObjects && _awaitedTarget;
}

void UITutorialManager::OnFrame() {
    if (IsPowerStepCurrent() && IsFirstSlotFull()) {
        // A tile that was already on its way when the list began.
        NextButtonAction();
    } else if (_awaitedTarget && !_awaitedTarget->IsActive()) {
        // What cannot be touched cannot end the step.
        _messageOK->GetObject().SetActive(true);
    }
}

void UITutorialManager::EndPowerList() {
    RestOldIndex();
    Undim();
    _currentMovableTutorialObjects = nullptr;
    SavePlayerFlags(UI_TutorialData::IsPower, false, true);
    if (AreMenuListsDone()) {
        Retire(Enums::TutorialData::IsUITutorial, "UI tutorial finished and destroyed");
    } else if (!IsWin && !IsLose) {
        Retire(Enums::TutorialData::IsInGameUITutorial, "In game UI tutorial finished and destroyed");
    }
    Logger::Log("List finished");
}

} // namespace strivane
