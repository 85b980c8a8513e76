#pragma once

#include "core/player.h"
#include "core/store/scurity_core.h"
#include "localisation/language_sys.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "wire/web_api.h"

namespace strivane {

class FlagsContry;
class ImageContainer;
class InfoMessageUI;
class KovatrimAPIServer;
class LanguageManager;
class LanguageUI;
class MessageUI;
class PrivacyPolicyUI;
class SoundManager;
struct flagsScriptItem;

/// The game's one global object. It is made in "Entry" and lasts for the run, holding the long-lived services and the
/// state that every part of the game reads. A manager that is made later replaces it.
class GameManager : public Component {
public:
    using Callback = Event<>;

    static inline Handle<GameManager> instance;
    /// The local player; an empty record until the player's data is loaded.
    static strivane::Player Player;
    static constexpr ScurityCore Scurity{};
    /// The name of the scene that was loaded last.
    static inline std::string SceanManager;
    static inline Enums::Scean CurrentScene = Enums::Scean::Entry;

    // Services and shared screens

    Handle<FlagsContry> flagsContry;
    Handle<strivane::SoundManager> SoundManager;
    Handle<KovatrimAPIServer> ApiServer;
    Handle<strivane::ImageContainer> ImageContainer;
    Handle<strivane::LanguageManager> LanguageManager;
    /// The older tables, for the keys that begin with "BN.".
    LanguageSys LanguageSystem;
    Handle<LanguageUI> languageUI;
    Handle<PrivacyPolicyUI> Policy;
    Handle<MessageUI> Message;
    Handle<InfoMessageUI> InfoMessage;
    /// The canvas that the shared screens lie on.
    Handle<Object> Canvas;
    /// Covers the screen while a race scene loads.
    Handle<Object> Gameloader;
    /// The waiting indicator, and the seconds after which it gives up.
    Handle<Object> LoadingImage;
    float DurationLoadingImage = 12;
    float CashWaitPanel = DurationLoadingImage;
    Picture DefultSpritePlayer;
    Picture DefultSpriteFlag;

    // The run

    Enums::ScurityType TypeScurity = Enums::ScurityType::None;
    Enums::TypeConnectionsGame TypeConnection = Enums::TypeConnectionsGame::Online;
    Enums::Sound SoundGame = Enums::Sound::Enable;
    Enums::FaceBook FaceBookGame = Enums::FaceBook::Disable;
    bool IsLoggerEnable = true;
    bool FirstRun = false;
    /// The daily gift opens by itself once in a run.
    bool ShowGiftOnce = true;
    /// Which tutorials are still to run. SavePlayerFlags changes them for good.
    bool IsInGameTutorial = true;
    bool IsUITutorial = true;
    bool IsInGameUITutorial = true;
    std::string cascadePath;
    std::string nestedCascadePath;

    // The current or next race

    Enums::GameMode GameMode = Enums::GameMode::None;
    KovatrimEnums::MissionType MissionType = KovatrimEnums::MissionType::None;
    /// The chosen city: Basic or Istanbul.
    Enums::Scean inGameScene = Enums::Scean::Entry;
    /// Whether the race came through the match room.
    bool IsOnline = false;
    /// Whether the opponent of an online race is a bot.
    bool IsAIMode = false;
    /// The daily challenge that is being raced.
    std::optional<API::Level> Level;
    bool DidWin = false;
    float LineDistance = 1;
    Handle<Object> PlayerGO;
    Handle<Object> OpponentGO;

    /// Whether the opponent is another player's game.
    bool IsNetworkOnline() const;
    bool IsOffline() const { return TypeConnection == Enums::TypeConnectionsGame::Offline; }

    /// Shows or hides the waiting indicator. Each show starts a timer that hides it, whatever has happened since.
    void WaitingPanel(bool isActive);
    /// Shows the info pop-up with a key's text, pointing at `anchor`.
    void ShowInfomMessage(std::string_view key, const Object& anchor) const;
    /// Loads a scene behind `Gameloader`, which gets one frame to appear.
    void LoadRaceScene(std::string name);

    /// Replaces the local player by a new record that is on the stored daily challenge.
    static void ResetPlayer();
    /// The stored number of the daily challenge; 1 when there is none.
    static int GetCurrentDailyChallenge();
    /// Sets the stored number and the player's together.
    static void SetCurrentDailyChallenge(int number);
    /// Whether an owned item has this `ItemID`, in any case.
    static bool CheckingIsOwned(std::string_view id);
    /// Applies the downloaded cloud save.
    static void UpdatePlayer();

    Picture ReturnFlagPlayer() const;
    /// The player's country, or a stand-in when the registry lacks it.
    flagsScriptItem ReturnContryPlayer() const;

    /// Reads the tutorial flags; one that is not stored is set.
    void LoadPlayerData();
    void SavePlayerFlags(Enums::TutorialData flag, bool value);

    static void SetTimeScale(int scale);
    static int GetTimeScale();
    /// Makes a screen element a child of `parent` that fills it.
    static void SetAndStretchToParentSize(Object& rect, Object& parent);

    void OnCreated() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    STRIVANE_FIELDS(GameManager, flagsContry, SoundManager, ApiServer, ImageContainer, LanguageManager, languageUI,
                    Policy, Message, InfoMessage, Canvas, Gameloader, LoadingImage, DurationLoadingImage,
                    DefultSpritePlayer, DefultSpriteFlag, TypeScurity, IsLoggerEnable, LineDistance)

private:
    bool* TutorialFlag(Enums::TutorialData flag);
    void LoadTutorialFlag(Enums::TutorialData flag);
    void OnSceneLoaded(const std::string& name);
    Task LoadBehindLoader(std::string name);
};

} // namespace strivane
