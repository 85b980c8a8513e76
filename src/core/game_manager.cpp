/*
 * Runs the one global manager: it sets up the engine on creation, reacts to scene loads, and
 * offers services for race loading, waiting, messages and saved flags. The player's record and the
 * scene state are static, so they survive a change of manager and are reset when the current one
 * is destroyed. The daily challenge number lives both in the store and in that record, so code
 * here that replaces the record reads the number back into it. Tutorial flags are likewise
 * mirrored in the preferences. OnStart hooks the cloud save, whose client must exist by then.
 */
#include "core/game_manager.h"

#include "backend/cloud_save.h"
#include "core/const_variable.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "core/panels/panel_stack.h"
#include "core/registries.h"
#include "core/sound_manager.h"
#include "localisation/language_manager.h"
#include "online/friend_challenges.h"
#include "platform/render/quality.h"
#include "platform/scene/world.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace strivane {
namespace {

using Enums::Scean;
using Enums::TutorialData;
namespace scenes = ConstVariable::Scenes;

constexpr int kDeveloperId = 1213;
constexpr int kFrameRate = 60;
constexpr float kShadowDistance = 150;
constexpr float kMenuShadowDistance = 30;

constexpr std::pair<std::string_view, Scean> kScenes[] = {
    {scenes::Entry, Scean::Entry},    {scenes::MainScene, Scean::Main},          {scenes::GameSceane, Scean::Basic},
    {scenes::SyncScean, Scean::Sync}, {scenes::IstanbulSceane, Scean::Istanbul},
};

// The match is exact, and an unknown name gives no value, which OnSceneLoaded treats as a scene
// without rules of its own.
std::optional<Scean> SceneNamed(std::string_view name) {
    for (const auto& [known, scene] : kScenes) {
        if (known == name) {
            return scene;
        }
    }
    return std::nullopt;
}

} // namespace

Player GameManager::Player;

void GameManager::OnCreated() {
    if (instance) {
        // The handler was added under the old manager's pointer and captures it, so it must come
        // off before that object goes.
        World::Get().sceneLoaded.Remove(instance);
        instance->GetObject().Destroy();
    }
    // An old manager that is destroyed after this point no longer matches instance, so its
    // OnDestroyed leaves the static state alone.
    instance = this;
    GetObject().KeepAcrossScenes();

    LoadPlayerData();
    Player.CurrentDailyChallenge = GetCurrentDailyChallenge();
    analytics::SendEvent("Game Started", {{"Dev_ID", kDeveloperId}, {"time_elapsed", Clock::Now()}});
    World::Get().sceneLoaded.Add(this, [this](const std::string& name) { OnSceneLoaded(name); });
    Quality::Get().verticalSync = true;
    Quality::Get().targetFrameRate = kFrameRate;
}

void GameManager::OnStart() {
    // Keeps the starting duration, which WaitingPanel puts back after a timeout.
    CashWaitPanel = DurationLoadingImage;
    KovatrimAPISaveLoad::instance->OnLoad.Add(this, UpdatePlayer);
}

void GameManager::OnDisabled() {
    StopAllTasks();
}

void GameManager::OnDestroyed() {
    // The last manager goes with the engine, and the run's state with it; the player holds a picture of that engine's.
    if (instance == this) {
        Player = {};
        SceanManager.clear();
        CurrentScene = Scean::Entry;
        ScurityCore::Installation::sID.clear();
    }
}

void GameManager::OnSceneLoaded(const std::string& name) {
    const std::optional<Scean> scene = SceneNamed(name);
    const bool isRace = scene == Scean::Basic || scene == Scean::Istanbul;

    // The menu alone gets the short distance; an unknown scene gets the long one, like the races.
    Quality::Get().shadowDistance = scene == Scean::Main ? kMenuShadowDistance : kShadowDistance;
    ManagerUIs::instance->FEFOUIs.clear();
    SceanManager = name;
    // An unknown scene changes SceanManager but leaves CurrentScene at the last known one, so the
    // two can differ.
    CurrentScene = scene.value_or(CurrentScene);

    // Each scene plays its own music alone, however it was reached.
    if (scene == Scean::Main) {
        SoundManager->StartMenuMusic();
    } else if (scene == Scean::Sync) {
        SoundManager->StartVersusMusic();
    } else if (isRace) {
        SoundManager->StopMusic();
    }
    if ((isRace || scene == Scean::Sync) && KovatrimFriendSystemScript::instance) {
        KovatrimFriendSystemScript::instance->SignOut();
    }
}

void GameManager::LoadRaceScene(std::string name) {
    Run(LoadBehindLoader(std::move(name)));
}

// The name is taken by value because the coroutine needs it after its first suspension, when a
// caller's string could be gone.
Task GameManager::LoadBehindLoader(std::string name) {
    Gameloader->SetActive(true);
    // Without this frame the load could begin before the loader has been drawn.
    co_await NextFrame();
    World::LoadScene(std::move(name));
    co_await NextFrame();
    Gameloader->SetActive(false);
}

// A friend race counts whatever IsAIMode says, while an online race counts only with that flag
// off: Online against a bot gives false.
bool GameManager::IsNetworkOnline() const {
    return GameMode == Enums::GameMode::Friend || (GameMode == Enums::GameMode::Online && !IsAIMode);
}

void GameManager::WaitingPanel(bool isActive) {
    LoadingImage->SetActive(isActive);
    if (isActive) {
        CallAfter(DurationLoadingImage, [this] {
            LoadingImage->SetActive(false);
            // A duration that was set for one wait is dropped here, so later waits go back to the
            // value kept by OnStart.
            DurationLoadingImage = CashWaitPanel;
        });
    }
}

void GameManager::ShowInfomMessage(std::string_view key, const Object& anchor) const {
    // The text is filled in before the pop-up is shown, so that it does not open with the previous
    // key's words.
    LanguageManager->Fill(*InfoMessage->ContentText, key);
    InfoMessage->Show();
    InfoMessage->PointAt(anchor);
}

// Drops the whole record, owned items included. The challenge number is then read back, since a
// new record does not carry the stored one.
void GameManager::ResetPlayer() {
    Player = {};
    Player.CurrentDailyChallenge = GetCurrentDailyChallenge();
}

int GameManager::GetCurrentDailyChallenge() {
    return Scurity.ReadInt(ConstVariable::BackEndPlayer::CurrentDailyChallenge).value_or(1);
}

void GameManager::SetCurrentDailyChallenge(int number) {
    Scurity.WriteInt(ConstVariable::BackEndPlayer::CurrentDailyChallenge, number);
    Player.CurrentDailyChallenge = number;
}

bool GameManager::CheckingIsOwned(std::string_view id) {
    return FindItemIgnoringCase(Player.ItemPlayer, id) != nullptr;
}

void GameManager::UpdatePlayer() {
    KovatrimAPISaveLoad::instance->SetPlayerSaveAndLoadToPlayer();
}

Picture GameManager::ReturnFlagPlayer() const {
    return ReturnContryPlayer().FlagContry;
}

flagsScriptItem GameManager::ReturnContryPlayer() const {
    const flagsScriptItem* country = flagsContry->Find(Player.Contry);
    return country != nullptr
               ? *country
               : flagsScriptItem{.NameContry = "Globle", .SimpolContry = "TR", .FlagContry = DefultSpriteFlag};
}

bool* GameManager::TutorialFlag(TutorialData flag) {
    switch (flag) {
    case TutorialData::IsUITutorial:
        return &IsUITutorial;
    case TutorialData::IsInGameTutorial:
        return &IsInGameTutorial;
    case TutorialData::IsInGameUITutorial:
        return &IsInGameUITutorial;
    }
    // Reached only by a number outside the enumeration, such as one cast from an integer;
    // SavePlayerFlags then logs it and stores nothing.
    return nullptr;
}

void GameManager::LoadPlayerData() {
    for (const TutorialData flag :
         {TutorialData::IsInGameTutorial, TutorialData::IsUITutorial, TutorialData::IsInGameUITutorial}) {
        LoadTutorialFlag(flag);
    }
}

// A stored 1 reads as set and any other number as clear. A missing key is saved as set, so a new
// player gets the tutorial and the next start finds the key. Keys are the enumeration's member
// names, so renaming a member would lose its saved flag.
void GameManager::LoadTutorialFlag(TutorialData flag) {
    if (Preferences::Get().Has(NameOf(flag))) {
        *TutorialFlag(flag) = Preferences::Get().GetInt(NameOf(flag)) == 1;
    } else {
        SavePlayerFlags(flag, true);
        KovatrimCore::Logger::Log(fmt::format("New player data saved {}", NameOf(flag)));
    }
}

void GameManager::SavePlayerFlags(TutorialData flag, bool value) {
    if (bool* field = TutorialFlag(flag)) {
        *field = value;
        Preferences::Get().SetInt(NameOf(flag), value ? 1 : 0);
    } else {
        KovatrimCore::Logger::Log(fmt::format("{} wrong string", static_cast<int>(flag)));
    }
}

void GameManager::SetTimeScale(int scale) {
    Clock::SetScale(static_cast<float>(scale));
}

// The fraction is cut off: a clock scale of 0.5 reads as 0, the same as a stopped clock.
int GameManager::GetTimeScale() {
    return static_cast<int>(Clock::Scale());
}

// The parent comes first, because the scale and the fill are both relative to it. The scale is set
// to 1 so that an element made at another scale does not overshoot or fall short of the parent.
void GameManager::SetAndStretchToParentSize(Object& rect, Object& parent) {
    rect.SetParent(&parent, Keep::LocalPlacement);
    rect.SetLocalScale(1);
    ui::Rect::Of(rect).FillParent();
}

} // namespace strivane
