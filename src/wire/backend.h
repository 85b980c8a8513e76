#pragma once

#include "wire/describe.h"

#include <map>
#include <string>
#include <vector>

// The back end's requests and replies. A request is posted as JSON to its kPath, and answered with its Reply or, under
// an HTTP error status, with a BackEndError. docs/server.md has the rules and limits of each.

namespace strivane {

inline constexpr int kDefaultHttpPort = 47800;

using TextMap = std::map<std::string, std::string, std::less<>>;

struct BackEndError {
    /// The HTTP status; 0 when the server did not answer.
    int Status = 0;
    /// One word for programs, such as "NameNotAvailable".
    std::string Error;
    /// One sentence for the log.
    std::string Message;

    STRIVANE_FIELDS(BackEndError, Status, Error, Message)
};

/// The reply that says only that the request was carried out.
struct Done {
    BOOST_DESCRIBE_CLASS(Done, (), (), (), ())
};

// Accounts

/// A player or a group, as the entity groups name them.
struct EntityKey {
    std::string Id;
    std::string Type;

    STRIVANE_FIELDS(EntityKey, Id, Type)
};

struct LoginResult {
    std::string PlayerId;
    std::string Ticket;
    bool NewlyCreated = false;
    EntityKey Entity;
    int PresencePort = 0;
    int MatchPort = 0;

    STRIVANE_FIELDS(LoginResult, PlayerId, Ticket, NewlyCreated, Entity, PresencePort, MatchPort)
};

struct LoginRequest {
    static constexpr std::string_view kPath = "/client/login";
    using Reply = LoginResult;

    /// Whoever knows it holds the account.
    std::string CustomId;
    bool CreateAccount = false;
    /// Optional: a server of another title refuses the login.
    std::string TitleId;
    /// Optional: two capitals, which become the profile's location.
    std::string CountryCode;

    STRIVANE_FIELDS(LoginRequest, CustomId, CreateAccount, TitleId, CountryCode)
};

struct TimeResult {
    /// As ParseDateTime reads it.
    std::string Time;

    STRIVANE_FIELDS(TimeResult, Time)
};

struct TimeRequest {
    static constexpr std::string_view kPath = "/client/time";
    using Reply = TimeResult;

    BOOST_DESCRIBE_CLASS(TimeRequest, (), (), (), ())
};

struct AccountInfo {
    std::string PlayerId;
    /// Empty until the player has chosen one.
    std::string DisplayName;

    STRIVANE_FIELDS(AccountInfo, PlayerId, DisplayName)
};

/// The longest display name, in characters.
inline constexpr int kMaxDisplayName = 40;

struct SetDisplayNameRequest {
    static constexpr std::string_view kPath = "/client/set-display-name";
    using Reply = AccountInfo;

    std::string DisplayName;

    STRIVANE_FIELDS(SetDisplayNameRequest, DisplayName)
};

/// Finds the account with exactly this name.
struct FindAccountRequest {
    static constexpr std::string_view kPath = "/client/find-account";
    using Reply = AccountInfo;

    std::string DisplayName;

    STRIVANE_FIELDS(FindAccountRequest, DisplayName)
};

// User data and title data

struct UserDataRecord {
    std::string Value;
    bool Public = false;

    STRIVANE_FIELDS(UserDataRecord, Value, Public)
};

using UserDataMap = std::map<std::string, UserDataRecord, std::less<>>;

struct UserDataResult {
    UserDataMap Data;

    STRIVANE_FIELDS(UserDataResult, Data)
};

struct GetUserDataRequest {
    static constexpr std::string_view kPath = "/client/get-user-data";
    using Reply = UserDataResult;

    /// Empty for one's own. Of another player only public keys are given.
    std::string PlayerId;
    /// Empty for all.
    std::vector<std::string> Keys;

    STRIVANE_FIELDS(GetUserDataRequest, PlayerId, Keys)
};

/// Writes all of the keys or none.
struct UpdateUserDataRequest {
    static constexpr std::string_view kPath = "/client/update-user-data";
    using Reply = Done;

    TextMap Data;
    bool Public = false;
    /// Leaves alone the keys that the account already has.
    bool OnlyMissing = false;

    STRIVANE_FIELDS(UpdateUserDataRequest, Data, Public, OnlyMissing)
};

struct TitleDataResult {
    TextMap Data;

    STRIVANE_FIELDS(TitleDataResult, Data)
};

struct TitleDataRequest {
    static constexpr std::string_view kPath = "/client/title-data";
    using Reply = TitleDataResult;

    BOOST_DESCRIBE_CLASS(TitleDataRequest, (), (), (), ())
};

struct PlayerLocation {
    std::string CountryCode;

    STRIVANE_FIELDS(PlayerLocation, CountryCode)
};

struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName;
    std::vector<PlayerLocation> Locations;

    STRIVANE_FIELDS(PlayerProfile, PlayerId, DisplayName, Locations)
};

/// All that a game needs to know at its start.
struct CombinedInfo {
    PlayerProfile Profile;
    AccountInfo Account;
    UserDataMap UserData;
    TextMap TitleData;

    STRIVANE_FIELDS(CombinedInfo, Profile, Account, UserData, TitleData)
};

struct CombinedInfoRequest {
    static constexpr std::string_view kPath = "/client/combined-info";
    using Reply = CombinedInfo;

    /// One's own, or empty.
    std::string PlayerId;

    STRIVANE_FIELDS(CombinedInfoRequest, PlayerId)
};

// Friends. Each player has a list of their own; being on someone's list does not put them on yours.

struct FriendInfo {
    std::string PlayerId;
    std::string DisplayName;

    STRIVANE_FIELDS(FriendInfo, PlayerId, DisplayName)
};

struct FriendsResult {
    /// In the order in which they were added.
    std::vector<FriendInfo> Friends;

    STRIVANE_FIELDS(FriendsResult, Friends)
};

struct FriendsRequest {
    static constexpr std::string_view kPath = "/client/friends";
    using Reply = FriendsResult;

    BOOST_DESCRIBE_CLASS(FriendsRequest, (), (), (), ())
};

/// Fails for an unknown id and for one's own. Adding a friend again changes nothing.
struct AddFriendRequest {
    static constexpr std::string_view kPath = "/client/add-friend";
    using Reply = Done;

    std::string FriendId;

    STRIVANE_FIELDS(AddFriendRequest, FriendId)
};

struct RemoveFriendRequest {
    static constexpr std::string_view kPath = "/client/remove-friend";
    using Reply = Done;

    std::string FriendId;

    STRIVANE_FIELDS(RemoveFriendRequest, FriendId)
};

// Store listings

struct StoreItem {
    std::string ItemId;
    /// By currency code: "GO" is gold, "DI" diamonds.
    std::map<std::string, int, std::less<>> Prices;
    /// A package's amount or a timed item's seconds.
    std::string CustomData;

    STRIVANE_FIELDS(StoreItem, ItemId, Prices, CustomData)
};

struct StoreListing {
    std::string StoreId;
    std::vector<StoreItem> Store;

    STRIVANE_FIELDS(StoreListing, StoreId, Store)
};

struct StoreRequest {
    static constexpr std::string_view kPath = "/client/store";
    using Reply = StoreListing;

    std::string CatalogVersion;
    std::string StoreId;

    STRIVANE_FIELDS(StoreRequest, CatalogVersion, StoreId)
};

} // namespace strivane
