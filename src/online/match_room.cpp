/*
 * Runs the match scene from its opening until the race begins, against a bot or a second phone.
 * EnterMatchScene starts either a short wait that ends in a bot, or a connection with a wait and a
 * time limit beside it. Both ways pass through WaitThenGoToGameScene, which leads to the race.
 * SyncSceneObject holds the current room, which outlives the change of scene, and LeaveMatch
 * retires it before another takes its place. GiveUp is the way back to the menu when a match fails
 * or is cancelled.
 */
#include "online/match_room.h"

#include "backend/api_server.h"
#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "core/registries.h"
#include "core/widgets/taps.h"
#include "online/match_data.h"
#include "platform/base/random.h"
#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "race/country_names.h"
#include "race/hud/race_hud.h"
#include "race/race_manager.h"
#include "race/road_manager.h"
#include "tutorials/race_tutorial.h"

namespace strivane {
namespace {

using Enums::GameMode;

constexpr float kDailyWait = 5;
constexpr float kOpponentWait = 10;
/// For a second player whose phone has not announced the match.
constexpr float kAnnouncementWait = 1;
constexpr float kWelcomeDelay = 2;
/// A friend may hear of the accepted challenge only when their game next asks the server.
constexpr float kLongestSearch = 60;

// The opponent's id comes from another phone, so only a known character becomes part of a
// picture's name; anything else gets the default portrait.
Picture PictureOf(const std::string& character) {
    return PlayerControl_Manager::IsCharacter(character) ? Picture::Named("portraits/" + character + "_full")
                                                         : ImageContainer::Get().PlayerSprite;
}

} // namespace

void SyncSceneScript::LeaveMatch() {
    Multiplayer::Get().LeaveRoom();
    if (SyncSceneObject) {
        // In this stage the handlers for a lost opponent and a lost connection do nothing, so
        // leaving on purpose raises no message.
        SyncSceneObject->_stage = Stage::Over;
        // A wait still pending, such as the one in ExpectWithin, would otherwise act on a match
        // that has ended.
        SyncSceneObject->StopAllTasks();
        SyncSceneObject->SetStatus(Wording::Verbatim("*"));
        SyncSceneObject->GetObject().Destroy();
    }
}

void SyncSceneScript::OnCreated() {
    TutorialObject->SetActive(PlayerControl_Manager::IsTutorialRace());
    // Must come before the assignment below: LeaveMatch destroys whatever SyncSceneObject holds,
    // which would then be this new room.
    LeaveMatch();
    SyncSceneObject = this;
    // The handshake goes on in the race scene, so its calls, stage and time limits have to survive
    // the load.
    GetObject().KeepAcrossScenes();

    // Fetched before AcceptRemoteCalls, which registers its handlers through _view.
    _view = GetObject().Require<NetworkView>();
    _characters = GetObject().Require<SyncSceneDataPlayer>();
    AcceptRemoteCalls();
    World::Get().sceneLoaded.Add(this, [this](const std::string& name) { TheSceneLoaded(name); });
}

void SyncSceneScript::OnStart() {
    PanelGame->SetActive(true);
    OnTap(CancelButton, this, [this] { GiveUp(); });
    EnterMatchScene();
}

void SyncSceneScript::OnDestroyed() {
    // A newer match room has taken the connection over.
    if (SyncSceneObject == this) {
        Multiplayer::Get().Disconnect();
    }
}

void SyncSceneScript::EnterMatchScene() {
    const GameMode mode = GameManager::instance->GameMode;
    const bool isTutorial = PlayerControl_Manager::IsTutorialRace();
    if (!isTutorial) {
        Player1Txt->SetText(LiteralText(GameManager::Player.NamePlayer));
        Player1Image->picture = PictureOf(GameManager::Player.CurrentPlayer.ItemID);
    }
    // In a friend match the plates stay hidden until SetPlayerInfo shows them with both names.
    PlayerVs(mode != GameMode::Friend);
    // A friend match has no bot to fall back on, so the player may end the wait by hand.
    CancelButton->GetObject().SetActive(mode == GameMode::Friend);
    if (mode != GameMode::Friend) {
        // The first name at once, so that the opponent's plate is never seen empty.
        Timer();
        // Random opponents keep changing on the plate until WaitThenGoToGameScene stops the timer.
        _timer = CallRepeatedly(DurationRangeAI, DurationRangeAI, [this] { Timer(); });
    }

    if (mode == GameMode::DailyEvent) {
        WaitDurationFriend = isTutorial ? 0 : kDailyWait;
        WaitThenStartGame = isTutorial ? 0 : WaitThenStartGame;
        Notification->SetActive(false);
        // No connection is made in this mode, so the wait finds no second player and ends in
        // ChooseBot.
        Run(SyncSceneThenRetrun());
        return;
    }
    WaitDurationFriend = kOpponentWait;
    Wording(mode == GameMode::Friend ? "FR.MatchAwaitFriend" : "FR.MatchSearching").ShowIn(*NotifiText);
    // Started ahead of the connection, so that a service which never answers is covered by the
    // limit too.
    Run(ExpectWithin(kLongestSearch, Stage::Paired,
                     mode == GameMode::Friend ? "FR.MatchFriendAbsent" : "FR.MatchNotStarted"));
    // Listeners go first, because ConnectToService may ask for a room straight away and the answer
    // must find them in place.
    ListenToService();
    ConnectToService();
}

void SyncSceneScript::Timer() const {
    const std::vector<std::string>& names = ContryName::NameOnlineAI();
    // The upper bound is excluded: with five names the index runs from 0 to 4. The list must not
    // be empty.
    Player2Txt->SetText(LiteralText(names[Random::Range(0, static_cast<int>(names.size()))]));
    Player2Image->picture = PictureOf(DataInitialize::Get().RandomCharacter().ItemID);
}

void SyncSceneScript::PlayerVs(bool shown) const {
    for (Object* part :
         {&Player1Txt->GetObject(), &Player1Image->GetObject(), &Player2Txt->GetObject(), &Player2Image->GetObject()}) {
        part->SetActive(shown);
    }
    EmptySeats->SetActive(!shown);
}

void SyncSceneScript::SetPlayerInfo(std::string_view player1, std::string_view player2) const {
    PlayerVs(true);
    Player1Txt->SetText(LiteralText(player1));
    Player2Txt->SetText(LiteralText(player2));
    // The opponent's id may still be on its way at this point; SetplayerImage corrects the
    // portrait when it arrives.
    Player2Image->picture =
        PictureOf(GameManager::instance->IsAIMode ? DataInitialize::Get().Opponent.CurrentPlayer.ItemID
                                                  : _characters->OpponentItemId);
}

void SyncSceneScript::SetplayerImage() const {
    if (!_characters->OpponentItemId.empty()) {
        Player2Image->picture = PictureOf(_characters->OpponentItemId);
    }
}

void SyncSceneScript::SetStatus(const Wording& status) const {
    // A match with the bot makes no connection, and so has no status to show.
    StatusText->GetObject().SetActive(true);
    status.ShowIn(*StatusText);
}

Task SyncSceneScript::SyncSceneThenRetrun() {
    co_await RealSeconds(WaitDurationFriend);
    // If the match was announced during the wait, WaitThenGoToGameScene has set StopDoingCorotine,
    // and nothing is left to do here.
    if (World::SceneName() == ConstVariable::Scenes::SyncScean && !StopDoingCorotine) {
        if (Multiplayer::Get().PlayerCount() == kPlayers) {
            co_await Seconds(kAnnouncementWait);
        }
        // Counted afresh, as the other player may have gone during the extra second. With a full
        // room this phone pairs by itself after 10 + 1 seconds without an announcement; an
        // announcement that still comes finds the stage changed and is ignored. A friend match
        // without its friend simply goes on until ExpectWithin ends it.
        if (Multiplayer::Get().PlayerCount() == kPlayers) {
            LoadSceneGame();
        } else if (GameManager::instance->GameMode != GameMode::Friend) {
            ChooseBot();
        }
    }
    KovatrimCore::Logger::Log("in Game");
}

void SyncSceneScript::ChooseBot() {
    // Without a connection nobody can join any more, and there is none to lose.
    Multiplayer::Get().Disconnect();
    // OnDisconnected ignores this stage, so the disconnect asked for above does not send the
    // player back to the menu.
    _stage = Stage::Over;

    GameManager& game = *GameManager::instance;
    game.IsAIMode = true;
    game.IsOnline = true;
    if (game.GameMode == GameMode::Online) {
        DataInitialize::Get().FullInfoRandomAI(false);
    }
    Run(WaitThenGoToGameScene());
}

Task SyncSceneScript::WaitThenGoToGameScene() {
    StopDoingCorotine = true;
    _timer.Stop();
    Notification->SetActive(false);
    CancelButton->GetObject().SetActive(false);
    if (GameManager::instance->IsAIMode) {
        co_await StartBotRace();
        co_return;
    }

    IntroducePlayers();
    co_await Seconds(WaitThenStartGame);
    // The second phone stops here and loads on RPC_LoadGameOthers. The stage is read after the
    // wait, because it may have changed meanwhile.
    if (Multiplayer::Get().IsMasterClient() && _stage == Stage::Paired) {
        // Set before the load, since TheSceneLoaded ignores a scene that arrives in any other
        // stage.
        _stage = Stage::Loading;
        Multiplayer::Get().LoadLevel(RaceScene());
    }
}

Task SyncSceneScript::StartBotRace() {
    if (!PlayerControl_Manager::IsTutorialRace()) {
        SetPlayerInfo(GameManager::Player.NamePlayer, DataInitialize::Get().Opponent.NamePlayer);
    }
    // The race loads behind PanelGame, which stays up for another WaitThenStartGame seconds.
    World::LoadScene(RaceScene());
    co_await Seconds(WaitThenStartGame);

    PanelGame->SetActive(false);
    // Without the race's HUD after that wait the scene has not come up, and there is nothing to
    // start.
    if (!InGameOnlineUIScript::Instance) {
        GiveUp("FR.MatchNotStarted");
    } else if (RoadManager::Instance->Tutorial) {
        co_await Seconds(kWelcomeDelay);
        RoadManager::Instance->Tutorial->Require<InGameTutorialManager>().DoWelcome();
    } else {
        TutorialObject->SetActive(false);
        InGameOnlineUIScript::Instance->Animation123();
    }
}

void SyncSceneScript::IntroducePlayers() {
    _characters->GetCharacter();
    PlayerName = GameManager::Player.NamePlayer;
    // Needs the other player in the room; both local ways into LoadSceneGame count two players
    // first.
    OpponentName = Multiplayer::Get().OtherPlayer()->nickname;
    SetPlayerInfo(PlayerName, OpponentName);

    KovatrimAPIServer& server = *KovatrimAPIServer::instance;
    if (const auto& challenge = server.SelectedFriend;
        challenge && GameManager::instance->GameMode == GameMode::Friend) {
        // Once the two have met, the stored challenge is used up, so the server is asked to delete
        // it.
        server.ConnectWithSubServer(Enums::FriendAndChallenge::Delete, challenge->PlayFapIdSender,
                                    challenge->DisplayNameSender);
    }
}

void SyncSceneScript::GiveUp(const char* reasonKey) {
    // LeaveMatch destroys this room, so what follows goes through the game manager, and the
    // message is presented for it.
    GameManager& game = *GameManager::instance;
    game.WaitingPanel(false);
    LeaveMatch();
    World::LoadScene(ConstVariable::Scenes::MainScene);
    // Null stands for an exit without a message, as when the player cancels.
    if (reasonKey != nullptr) {
        game.Message->Present(&game, {.title = "FR.MsgNotice", .text = reasonKey});
    }
}

Task SyncSceneScript::ExpectWithin(float seconds, Stage stage, const char* reasonKey) {
    co_await RealSeconds(seconds);
    // Stages compare by their order, so one further along passes too: with a limit of 60 seconds
    // for Paired, a match still Searching is given up, and one already Loading is left alone.
    if (_stage < stage) {
        GiveUp(reasonKey);
    }
}

} // namespace strivane
