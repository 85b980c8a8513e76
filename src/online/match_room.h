#pragma once

#include "platform/scene/component.h"

#include <optional>

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
class NetworkView;
class SyncSceneDataPlayer;
class Wording;

/// The match room: pairs the player with another phone or with the bot, takes both phones into the race in step, and
/// lasts until that race is left. Whatever goes wrong on the way, the player ends up back in the menu.
class SyncSceneScript : public Component {
public:
    static constexpr int kPlayers = 2;
    static inline Handle<SyncSceneScript> SyncSceneObject;

    /// The real seconds to wait for an opponent; the mode decides.
    float WaitDurationFriend = 15;
    /// How long the pair is shown.
    float WaitThenStartGame = 3;
    /// The period of the searching animation.
    float DurationRangeAI = 0.2f;

    /// The versus screen.
    Handle<Object> PanelGame;
    Handle<ui::Text> StatusText;
    Handle<ui::Image> Player1Image;
    Handle<ui::Text> Player1Txt;
    Handle<ui::Image> Player2Image;
    Handle<ui::Text> Player2Txt;
    /// Stands in for the two players while they are hidden.
    Handle<Object> EmptySeats;
    Handle<Object> Notification;
    Handle<ui::Text> NotifiText;
    /// Ends the wait for a friend.
    Handle<ui::Button> CancelButton;
    /// The loading view of the tutorial race, which moves its slider "Loading" and hides it.
    Handle<Object> TutorialObject;

    /// The two players of a real match.
    std::string PlayerName;
    std::string OpponentName;
    /// The start sequence has begun.
    bool StopDoingCorotine = false;
    /// The search for a room has begun.
    bool OnceConnection = false;

    /// Leaves the room and destroys the match room's object, as far as there are any.
    static void LeaveMatch();
    /// Positive when the first is the larger number. Logs and gives nothing when either is not hexadecimal.
    static std::optional<int> HexStringCompare(std::string_view value1, std::string_view value2);
    /// The same name for two ids joined by "_", whichever comes first; nothing for anything else.
    static std::optional<std::string> FriendRoomName(std::string_view ids);

    /// Starts the race on both phones.
    void RunGame();
    /// Shows the other player's character, once it is known.
    void SetplayerImage() const;

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

    STRIVANE_FIELDS(SyncSceneScript, WaitThenStartGame, DurationRangeAI, PanelGame, StatusText, Player1Image,
                    Player1Txt, Player2Image, Player2Txt, EmptySeats, Notification, NotifiText, CancelButton,
                    TutorialObject)

private:
    /// How far a real match has come. Each remote call is taken at one stage only, so none counts twice or too early.
    enum class Stage { Searching, Paired, Loading, Loaded, Spawned, CountingDown, Racing, Over };

    // The screen and the choice of opponent: match_room.cpp

    void EnterMatchScene();
    void Timer() const;
    void PlayerVs(bool shown) const;
    void SetPlayerInfo(std::string_view player1, std::string_view player2) const;
    void SetStatus(const Wording& status) const;
    Task SyncSceneThenRetrun();
    void ChooseBot();
    Task WaitThenGoToGameScene();
    Task StartBotRace();
    void IntroducePlayers();
    /// Back to the menu, with a word on why unless the player chose it.
    void GiveUp(const char* reasonKey = nullptr);
    /// Gives up unless the match has reached the stage by then.
    Task ExpectWithin(float seconds, Stage stage, const char* reasonKey);

    // The service: match_pairing.cpp

    void ListenToService();
    void ConnectToService();
    void ConnectToRoom();
    void JoinFriendRoom();
    void CreateRandomRoom() const;
    void OnJoinedRoom();
    void OnOpponentLeft();
    void OnDisconnected();
    void MessageBeforeResult();
    static void MessageBeforeLoseConnection();

    // From the pairing to the start: match_handshake.cpp

    void AcceptRemoteCalls();
    /// Moves on from that stage; at any other, logs that the call is dropped.
    bool Advance(Stage from, std::string_view call);
    static const char* RaceScene();
    void LoadSceneGame();
    void TheSceneLoaded(const std::string& name);
    void RPC_LoadGameOthers();
    void RPC_LoadedGameScean();
    void RPC_CreatePlayer();
    void RPC_StartTheGame();
    void StartGame();

    Handle<NetworkView> _view;
    Handle<SyncSceneDataPlayer> _characters;
    Stage _stage = Stage::Searching;
    TaskHandle _timer;
};

} // namespace strivane
