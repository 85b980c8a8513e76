// When the overlay's lists start and end, and the flags that remember it.

#include "tutorials/overlay_tutorial.h"

#include "backend/cloud_save.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/main_scene_switch.h"
#include "core/panels/message_ui.h"
#include "core/panels/panel_stack.h"
#include "economy/economy_script.h"
#include "economy/starter_gift.h"
#include "localisation/language_manager.h"
#include "menus/header_ui.h"
#include "menus/main_ui.h"
#include "menus/plain_components.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "race/finish/finish_screen.h"
#include "race/hud/race_screens.h"

#include <algorithm>

namespace strivane {
namespace {

using Enums::UI_TutorialData;
namespace Logger = KovatrimCore::Logger;

// True only when the account's record holds this flag with a value other than "1". With no record
// or no such entry the answer is false, so the device's value decides alone.
bool IsEndedInCloud(std::string_view flagName) {
    const auto& saves = KovatrimAPISaveLoad::instance;
    if (!saves || !saves->PlayerSaveLoad) {
        return false;
    }
    const auto& entries = saves->PlayerSaveLoad->GeneralData;
    const auto entry = std::ranges::find_if(entries, [&](const auto& stored) { return stored.Key == flagName; });
    return entry != entries.end() && entry->Value != "1";
}

// Compares addresses, so only the menu's one message box matches. SetOpenedUI and SetClosedUI skip
// the inspection for it, because its answer buttons call InspectAfterAnswer instead.
bool IsMessageBox(const Object& panel) {
    return &panel == &MainUIScript::instance->MessageBox->GetObject();
}

} // namespace

bool& UITutorialManager::Flag(UI_TutorialData flag) {
    // In the order of the enumeration.
    bool* const fields[] = {&IsMain, &IsPlay, &IsClaim, &IsWin, &IsLose, &IsPower};
    // The index is not checked: a new enumerator needs an entry at the same place in the array, or
    // this reads past its end.
    return *fields[static_cast<int>(flag)];
}

// Changes the member and the device's copy together. LoadPlayerData passes false for withSave on
// each flag and triggers a single save after the last.
void UITutorialManager::SavePlayerFlags(UI_TutorialData flag, bool value, bool withSave) {
    Flag(flag) = value;
    Preferences::Get().SetInt(NameOf(flag), value ? 1 : 0);
    if (withSave) {
        EconomyScript::instance->TriggerSave();
    }
}

void UITutorialManager::LoadPlayerData() {
    // A list that either the account or the device has ended stays ended: the record may be the older of the two.
    ForEachMember<UI_TutorialData>([&](std::string_view name, UI_TutorialData flag) {
        // The default counts only while the device has no value for the flag. It is 1 for each
        // list, except that IsClaim starts at 0 once StartUpUI reports the claim as made.
        const bool byDefault = flag != UI_TutorialData::IsClaim || !StartUpUI::IsClaimed();
        // With "0" in the account and 1 on the device the result is false, and 0 is written back
        // to the device. With "1" in the account and 0 on the device it is false too.
        SavePlayerFlags(flag, !IsEndedInCloud(name) && Preferences::Get().GetInt(name, byDefault ? 1 : 0) == 1, false);
    });
    EconomyScript::instance->TriggerSave();
}

Task UITutorialManager::SetReferences() {
    LoadPlayerData();
    FindParts();
    _messageOK->clicked.Add(this, [this] { NextButtonAction(); });
    if (IsInGame) {
        _finishGameUi = ManagersUI::Instance->FinishGameUI->Get<FinishGameUIScript>();
    } else {
        co_await JoinMenu();
    }
    // UIInspector returns early until this is set, so panel reports that arrive during JoinMenu
    // only update TheOpenedUi. The explicit inspection below then catches up with them.
    _allReferencesSet = true;
    SettingTutorialObjects();
    if (!IsInGame) {
        UIInspector();
    }
    if (LanguageManager::Get().language != Enums::LanguageSymbol::En) {
        LanguageManager::Get().SetText(*_messageText);
    }
}

Task UITutorialManager::JoinMenu() {
    co_await Until([] { return ManagerMainScript::instance && ManagerUIs::instance; });
    _publicUiScript = ManagerMainScript::instance->Public->Get<PublicUIScript>();
    _headerUI = _publicUiScript->HeaderUI;

    const MainUIScript& menu = *MainUIScript::instance;
    menu.StartUpUI->Require<StartUpUI>().RewardButton->clicked.Add(this, [this] { AfterClosingClaim(); });
    for (const Handle<ui::Button> answer : {menu.MessageBox->ButtonOk, menu.MessageBox->ButtonCancle}) {
        answer->clicked.Add(this, [this] { Run(InspectAfterAnswer()); });
    }
    // A panel that opened before the overlay joined is not reported again, so it is picked up
    // here. An empty stack or a null front entry leaves TheOpenedUi as it was.
    if (const auto& open = ManagerUIs::instance->FEFOUIs; !open.empty() && open.front()) {
        SetOpenedUI(open.front()->GetObject());
    }
}

// The frame's wait lets the click's other handlers run first, since UIInspector gives up while the
// menu still awaits an answer.
Task UITutorialManager::InspectAfterAnswer() {
    co_await NextFrame();
    UIInspector();
}

Task UITutorialManager::ClosingClaimUI() {
    // The click on the reward button comes while the panel is still up. Inspecting at once would
    // find isGiftUp true and could not start the main list.
    co_await Until([] { return !MainUIScript::instance->StartUpUI->IsActive(); });
    UIInspector();
}

void UITutorialManager::SetOpenedUI(Object& panel) {
    TheOpenedUi = panel;
    if (!IsMessageBox(panel)) {
        UIInspector();
    }
}

void UITutorialManager::SetClosedUI(Object& panel) {
    TheOpenedUi = nullptr;
    if (!IsMessageBox(panel)) {
        UIInspector();
    }
}

// Starts one list at most per call, and the order of the cases decides which. An active gift panel
// holds back the main list even when the claim list is over.
void UITutorialManager::UIInspector() {
    const MainUIScript& menu = *MainUIScript::instance;
    if (IsListRunning() || !_allReferencesSet || menu.IsAwaitingAnswer()) {
        return;
    }
    const bool isGiftUp = menu.StartUpUI->IsActive();
    if (IsClaim && isGiftUp) {
        StartClaimToturial();
    } else if (IsMain && !TheOpenedUi && !isGiftUp) {
        StartMainUIToturial();
    } else if (IsPlay && TheOpenedUi == menu.BeforeStartOnlineUI->GetObject()) {
        StartPlayUIToturial();
    } else if (IsPower && TheOpenedUi == menu.PowerUI->GetObject() && !_powerStart.IsRunning()) {
        // The task handle guards the time before the power list counts as running. Without it, a
        // second inspection in that gap would start the list twice.
        _powerStart = Run(StartTutorailPower());
    }
}

void UITutorialManager::StartWinTutorial() {
    Logger::Log("win tutorial stated");
    StartList(UI_TutorialData::IsWin, WinTutorialObjects);
}

void UITutorialManager::StartLoseTutorial() {
    Logger::Log("*** Lose tutorial started ***");
    StartList(UI_TutorialData::IsLose, LoseTutorialObjects);
}

// Keeps a pointer to the steps, so they must be a member that outlives the run. An empty list
// changes nothing and leaves its flag set.
void UITutorialManager::StartList(UI_TutorialData flag, const Steps& steps) {
    if (steps.empty()) {
        return;
    }
    _currentFlag = flag;
    _currentTutorialObject = &steps;
    _currentIndex = 0;
    SetFocusUITutorial(steps.front());
}

void UITutorialManager::NextButtonAction() {
    if (IsPowerStepCurrent()) {
        // Power steps are asked about first, as they live in a list of their own and not in
        // _currentTutorialObject.
        EndPowerList();
    } else if (_currentTutorialObject && _currentIndex + 1 < _currentTutorialObject->size()) {
        // The old element goes back before the next is lifted, since both use the same spotlight.
        // In a list of three, index 1 moves on to 2, and index 2 fails the test 3 < 3 and ends the
        // list.
        RestOldIndex();
        SetFocusUITutorial((*_currentTutorialObject)[++_currentIndex]);
    } else if (_currentTutorialObject) {
        EndPlainList();
    }
}

void UITutorialManager::EndPlainList() {
    RestOldIndex();
    if (_currentTutorialObject->back().ShowBackground) {
        Undim();
    }
    _currentTutorialObject = nullptr;
    // The flag falls only here, after the last step, so a list broken off midway is still due at
    // the next load.
    SavePlayerFlags(_currentFlag, false, true);
    // The win and lose flags are left out of this test, so the overlay can retire while they are
    // still set.
    if (AreMenuListsDone()) {
        Retire(Enums::TutorialData::IsUITutorial, "UI tutorial finished and destroyed");
    }
}

void UITutorialManager::Retire(Enums::TutorialData flag, std::string_view logLine) {
    GameManager::instance->SavePlayerFlags(flag, false);
    Dismiss();
    Logger::Log(logLine);
}

void UITutorialManager::Dismiss() {
    // The canvases that hold the lifted elements are children of this object, so the elements must
    // go back before it is destroyed.
    _firstSpotlight.PutBack();
    _secondSpotlight.PutBack();
    GetObject().Destroy();
}

} // namespace strivane
