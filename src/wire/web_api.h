#pragma once

#include "wire/describe.h"

#include <string>
#include <vector>

// The web API's order words, reply words and JSON documents. Their spellings are what installed games send and expect.

namespace strivane {

namespace Enums {

BOOST_DEFINE_ENUM_CLASS(FriendAndChallenge, None, Invite, Receive, Accept, Refuse, Ready, Challenge, Apply, Reject,
                        Delete, DeleteAlone, ReceiveAtStart)
BOOST_DEFINE_ENUM_CLASS(LeagueOrder, None, Login, UpdateWin, UpdateLose, UpdateP, UpdatePDouble, UpdatePTrable,
                        UpdatePWithAds, UpdatePDoubleWithAds, UpdatePTrableWithAds, UpdateResult, UpdateAgainResult,
                        UpdatePOnLose)

} // namespace Enums

/// The replies that are a word in place of a document.
namespace web_reply {

inline constexpr std::string_view kNameStored = "Successfull";
inline constexpr std::string_view kDone = "Sccessfull";
inline constexpr std::string_view kDoneTwice = "SccessfullSccessfull";
inline constexpr std::string_view kFailed = "FaildServer";
inline constexpr std::string_view kRepeatOrder = "ReturnConnection";
inline constexpr std::string_view kOrderRefused = "StopConnection";
/// Followed by ":" and the ended group's ids, best first, each followed by "_".
inline constexpr std::string_view kLeagueEnd = "LeagueEnd";

} // namespace web_reply

namespace KovatrimFriend {

/// One friend request.
struct Listfriend {
    std::string Id;
    std::string PlayFapId;
    std::string DisplayName;
    std::string PlayFapIdSender;
    std::string DisplayNameSender;
    std::string Order;
    std::string TimeStamp;

    STRIVANE_FIELDS(Listfriend, Id, PlayFapId, DisplayName, PlayFapIdSender, DisplayNameSender, Order, TimeStamp)
};

/// One challenge between two players.
struct Challengefriend {
    /// The other player's connection on the presence server.
    int TavrinId = 0;
    /// The two players' ids joined by "_", which names their room.
    std::string Id;
    std::string PlayFapId;
    std::string DisplayName;
    std::string PlayFapIdSender;
    std::string DisplayNameSender;
    /// The city.
    std::string InGame;
    std::string Order;
    std::string TimeStamp;

    STRIVANE_FIELDS(Challengefriend, TavrinId, Id, PlayFapId, DisplayName, PlayFapIdSender, DisplayNameSender, InGame,
                    Order, TimeStamp)
};

/// What awaits a player's answer.
struct APIFriend {
    std::vector<Listfriend> listfriend;
    std::vector<KovatrimFriend::Challengefriend> Challengefriend;

    STRIVANE_FIELDS(APIFriend, listfriend, Challengefriend)
};

} // namespace KovatrimFriend

namespace KovatrimLeague {

struct LeagueTable {
    int Id = 0;
    std::string Name;
    /// The time left, as ParseTimeSpan reads it.
    std::string Time;

    STRIVANE_FIELDS(LeagueTable, Id, Name, Time)
};

/// One row of the standings.
struct ListPlayer {
    int Idplayer = 0;
    std::string IdPlayfab;
    std::string NamePlayer;
    int Leage = 0;
    /// Points.
    int P = 0;
    int Win = 0;
    int Lose = 0;
    /// The Id of the reward row that this place earns.
    int Rewarded = 0;

    STRIVANE_FIELDS(ListPlayer, Idplayer, IdPlayfab, NamePlayer, Leage, P, Win, Lose, Rewarded)
};

struct Rewarded {
    int Id = 0;
    int Gold = 0;
    int Diamond = 0;
    int Other = 0;

    STRIVANE_FIELDS(Rewarded, Id, Gold, Diamond, Other)
};

/// A league group with its standings and rewards, both best first.
struct LeagueClass {
    KovatrimLeague::LeagueTable LeagueTable;
    std::vector<KovatrimLeague::ListPlayer> ListPlayer;
    std::vector<KovatrimLeague::Rewarded> Rewarded;

    STRIVANE_FIELDS(LeagueClass, LeagueTable, ListPlayer, Rewarded)
};

struct LeagueReward {
    std::vector<KovatrimLeague::Rewarded> Rewarded;

    STRIVANE_FIELDS(LeagueReward, Rewarded)
};

/// The most players in a group, and the number of reward rows.
inline constexpr int kFullGroup = 10;

/// A group's size rounded up to 2, 4, 6, 8 or 10. Place p (from 0) earns reward row p - size class + kFullGroup, so
/// the best rewards take a full group.
constexpr int SizeClass(int players) {
    return players < 2 ? 2 : players + players % 2;
}

} // namespace KovatrimLeague

namespace API {

/// One line of the starter gift. With the Type "VirtualCurrency", Name is a currency; otherwise a catalogue id.
struct Item {
    std::string Name;
    std::string Type;
    int Count = 0;

    STRIVANE_FIELDS(Item, Name, Type, Count)
};

/// The starter gift.
struct PlayerInit {
    std::string Id;
    std::vector<Item> Items;

    STRIVANE_FIELDS(PlayerInit, Id, Items)
};

/// Powers that a daily level gives the bot. Name is a catalogue id.
struct ArmsAI {
    int Id = 0;
    std::string Name;
    int Count = 0;

    STRIVANE_FIELDS(ArmsAI, Id, Name, Count)
};

/// Powers that a daily level gives the player.
struct ArmsPlayer {
    int Id = 0;
    std::string Name;
    int Count = 0;

    STRIVANE_FIELDS(ArmsPlayer, Id, Name, Count)
};

/// One reward of a daily level.
struct Rewarded {
    int Id = 0;
    std::string Reward;
    std::string Category;
    int Value = 0;

    STRIVANE_FIELDS(Rewarded, Id, Reward, Category, Value)
};

/// One level of the daily challenge.
struct Level {
    std::vector<ArmsAI> Arms_AI;
    std::vector<ArmsPlayer> Arms_Player;
    std::vector<API::Rewarded> Rewarded;
    int Id = 0;
    std::string Name;
    int Length = 0;
    int XP = 0;
    int XPRequired = 0;

    STRIVANE_FIELDS(Level, Arms_AI, Arms_Player, Rewarded, Id, Name, Length, XP, XPRequired)
};

struct DailyChallenge {
    int Id = 0;
    std::vector<API::Level> Level;

    STRIVANE_FIELDS(DailyChallenge, Id, Level)
};

/// One day of the gift calendar.
struct DailyGift {
    int Id = 0;
    std::string Day;
    std::string Reward;
    std::string Type;
    int Value = 0;

    STRIVANE_FIELDS(DailyGift, Id, Day, Reward, Type, Value)
};

struct Gift {
    std::string Id;
    std::vector<API::DailyGift> DailyGift;

    STRIVANE_FIELDS(Gift, Id, DailyGift)
};

struct LuckyGift {
    std::string Id;
    std::vector<API::DailyGift> DailyGift;

    STRIVANE_FIELDS(LuckyGift, Id, DailyGift)
};

struct Invite {
    std::string IdGift;
    std::string CountPlayer;
    std::string LevelPlayer;
    std::string Type;
    std::string Reward;
    std::string Value;

    STRIVANE_FIELDS(Invite, IdGift, CountPlayer, LevelPlayer, Type, Reward, Value)
};

struct Invitation {
    std::string Id;
    std::vector<Invite> Inivtation;

    STRIVANE_FIELDS(Invitation, Id, Inivtation)
};

/// The start-up document.
struct APIAWS {
    KovatrimFriend::APIFriend PlayerFriend;
    API::PlayerInit PlayerInit;
    API::DailyChallenge DailyChallenge;
    API::Gift Gift;

    STRIVANE_FIELDS(APIAWS, PlayerFriend, PlayerInit, DailyChallenge, Gift)
};

} // namespace API
} // namespace strivane
