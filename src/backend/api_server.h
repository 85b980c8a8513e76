#pragma once

#include "platform/scene/component.h"
#include "platform/ui/picture.h"
#include "wire/backend.h"
#include "wire/form.h"
#include "wire/web_api.h"

#include <array>
#include <optional>

namespace strivane {

class DataInitialize;
class FirendItemsUI;
class ItemsSearchUI;
class Wording;

/// Who has signed in.
struct LinkedIdentity {
    std::string userId;
    std::string name;
    /// The display name for an account that is new.
    std::string nameWithId;
    Picture picture;
};

/// The game's client of the back end and of the web API. It runs the login chain, keeps the server clock, and holds
/// what the server has said of this player. Its source files are one to a topic, in the order of the sections here.
class KovatrimAPIServer : public Component {
public:
    /// The player's picture, in the data folder.
    static constexpr const char* kProfilePictureFile = "MyProfile.png";

    static inline Handle<KovatrimAPIServer> instance;
    /// The paths in the second city's bundle, once that is loaded.
    static inline std::vector<std::string> scenebundle;

    Handle<DataInitialize> Data;
    /// The last successful login.
    LoginResult Playerid;
    /// Empty until the first reply.
    CombinedInfo InfoPlayerPayload;
    /// Whether the bundle was in the data folder at login.
    bool FileIstanbul = false;
    /// The seconds since the last save trigger.
    int accessSaveLoad = 0;
    /// The latest friends document.
    KovatrimFriend::APIFriend FriendSubServer;
    /// The friend match that is being set up or played.
    std::optional<KovatrimFriend::Challengefriend> SelectedFriend;
    /// The search row whose player is being added.
    Handle<ItemsSearchUI> CashItemSearch;

    const std::string& PlayerId() const { return InfoPlayerPayload.Profile.PlayerId; }
    /// The name in the player's back-end profile; empty until there is one.
    const std::string& DisplayName() const { return InfoPlayerPayload.Profile.DisplayName; }

    // The login chain. It ends in InitializeGame::OnLoggedIn, the offline prompt or the update prompt.

    void OnLoginSuccess(const LoginResult& login);
    void OnLoginFailure(const BackEndError& error);
    /// Abandons the chain, and offers to play offline or to log in again.
    void OnLoginFailure();
    /// The error callback for a step of the chain: logs which failed, and shows the offline prompt.
    std::function<void(const BackEndError&)> FailChain(std::string step);
    /// Owns the callbacks of the chain that is running, so that a late reply to an abandoned one is dropped.
    Owner Chain() const { return _chain.get(); }

    void GetDateTimeServer();
    /// Writes a new account's user data, leaving alone the keys that it has.
    void SetPart1_UserData();
    void GetPlayerCombinedInfo();
    void StoreSuccess(const StoreListing& listing);
    void LogFailure(const BackEndError& error);
    void Offer1Success(const StoreListing& listing) const;
    void Offer2Success(const StoreListing& listing) const;
    /// Whether the application's version is one of those that the text joins with "_".
    static bool ChickVersion(std::string_view accepted);
    void OnUpdate(std::string place);

    // Title settings and player data

    /// False, logging which, when a required key is missing.
    bool GetGloablDataFromBackEnd(const TextMap& titleData) const;
    /// Makes `GameManager::Player` anew from the user data and the protected store.
    void GetUserData(const UserDataMap& userData) const;
    /// The two requests that give an account its first user data.
    static std::array<UpdateUserDataRequest, 2> NewAccountDefaults();
    /// A picture from the data folder; none when the file is missing or damaged.
    static Picture LoadTexture(std::string_view fileName);

    // The player's account

    /// Credits what an operator has left in the grant mailbox.
    void CheckIfIncreasable() { IncreaseGoldandDiamond(InfoPlayerPayload.UserData); }
    void IncreaseGoldandDiamond(UserDataMap& userData);
    void SetUserNamePlayer(std::string username, int Gender);
    /// Sends the level and the points, and confirms them to the wallet when they have arrived.
    void UpdateXPPlayer(int level, int points);

    // The account link. Nothing of it is stored until it is complete but what undoes it, so one that fails or is cut
    // short leaves the device on its own account, under its own name.

    /// The combined info of the device's own account, from the start of a link.
    CombinedInfo InfoPlayerPayloadCash;

    /// Moves the player to the account of this signed-in user.
    void BeginLink(LinkedIdentity identity);
    /// Ends the link with the progress of the device, or with that of the linked account.
    void CompleteLink(bool keepDeviceProgress);
    static void AfterGetFaceBook();

    // The second city's bundle

    static bool CheckingkCity(std::string_view fileName);
    static float ConvertBytesToMegabytes(std::int64_t bytes);
    /// Whether the second city can be raced in.
    static bool HasIstanbul();
    /// Loads a scene of the bundle, or the first city when there is no bundle.
    static void LoadBundleScene(const std::string& name);
    /// Loads the city that was chosen last.
    static void LoadChosenCity();

    // The web API

    /// Posts a form. A failure is logged, and then told to `onFailure` if there is one.
    static void SubServer(Owner owner, std::string url, const Form& form,
                          std::function<void(const std::string&)> onSuccess, std::function<void()> onFailure = {});
    void SetAPIToData();
    void UpdateNamePlayer();
    void UpdateNamePlayer(std::string Id, std::string Name);
    void UpdateNamePlayer(std::string Id, std::string NewId, std::string Name);
    /// `onAnswered` runs once the web API has replied.
    void ConnectWithSubServer(Enums::FriendAndChallenge order, std::string friendId, std::string friendName,
                              std::function<void()> onAnswered = {});

    // Friends

    /// Puts a copy of `item`, filled with the player of exactly this name, under `Container`; or shows `NoPlayerFound`.
    void ResultSearch(std::string displayname, Handle<ItemsSearchUI> item, Handle<Object> Container,
                      Handle<Object> NoPlayerFound);
    /// Adds a player who was found by a search, or met in the league, and sends them a request.
    void SendAddFriends(const std::string& id, ItemsSearchUI& item);
    void SendAddFriends(const std::string& id, const std::string& friendId, const std::string& friendname);
    /// Adds a player whose request was accepted, and then calls `onAdded`. A failure is told to the player instead.
    void SendAddFriends(const std::string& id, std::function<void()> onAdded);
    void RemoveFriend(const std::string& IdPlayer);
    /// Replaces the local player's `friends`.
    void GetFriendsList();
    /// Gives the row the friend's level, and whether the friend lists this player too.
    void GetFriendData(std::vector<std::string> keys, std::string PlayerId, FirendItemsUI& item) const;
    /// The heartbeat.
    void UpdatePlayerData();
    /// Put the friend's tag into "UserFriends", and take it out.
    void UpdateFriendListData(const std::string& id);
    void UpdateFriendListAfterRemovePlayer(const std::string& id);
    /// Tells the player why a friend was not added.
    void OnServerFailureReturnToOffline(const Wording& messagetext);

    void OnCreated() override;

    STRIVANE_FIELDS(KovatrimAPIServer, Data)

private:
    struct TagEdit {
        std::string id;
        bool added = false;
    };

    void RealDataTime();
    Task TickServerClock();
    void SetPart2_SetUserData();
    static void CashFirstRun();
    void OnCombinedInfo(const CombinedInfo& info);
    /// The chain ends when the store listing, the bundle and the cloud save have each reported here.
    void FinishChainStep();
    void AbandonChain();

    void GetPlayerCombinedInfoAfterName();
    void ShowMessageChooseAnthorName();

    void ChangeDisplayNameToGuest();
    void LoginServerAfterFacebook();
    void GetCombinedInfoFacebook(bool isFirst);
    void SetUserNamePlayerByFacebook();
    void SetInfoPlayerPayLoad(const CombinedInfo& payload);
    void ShowSaveLoad();
    /// The error callback for a step of the link: goes back to the device's account.
    std::function<void(const BackEndError&)> FailLink(bool showPrompt);
    /// Undoes what a link that was left unfinished has done to the device and its account: the other account's claims
    /// and the guest name. True when it has asked for the name, and goes on with the login when the answer comes.
    bool RestoreAfterCutLink(const CombinedInfo& info);

    Task DownlowdSceneBundle(std::string baseAddress, bool IsLocal);
    void PostName(const Form& form);
    void OnFriendsReply(const std::string& reply);

    void InviteAddedFriend(const std::string& id, const std::string& friendId, const std::string& friendName);
    void EditFriendTags(TagEdit edit);
    void StartTagEdit();
    void FinishTagEdit(const std::string& outcome);

    std::unique_ptr<Entity> _chain = std::make_unique<Entity>();
    int _chainStepsLeft = 0;
    std::optional<LinkedIdentity> _link;
    TaskHandle _clockTick;
    TaskHandle _bundleTask;
    /// Each reads the tags and writes them back, so they take turns. The first is under way.
    std::vector<TagEdit> _tagEdits;
};

} // namespace strivane
