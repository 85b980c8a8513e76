#pragma once

#include "core/player.h"
#include "platform/scene/component.h"
#include "wire/date_time.h"
#include "wire/web_api.h"

namespace strivane {

/// Everything that is loaded at start-up and kept for the run. It also makes up the bot opponent.
class DataInitialize : public Component {
public:
    /// The title settings, named as their title-data keys. Numbers are decimal text, parsed where they are used.
    struct SettingServer {
        std::string StaticDurationDailyGift;
        std::string SystemFriends;
        std::string DurationToShowAds;
        std::string FacebookButton;
        std::string FacebookButtonIOS;
        std::string FacebookValue;
        std::string FollowButtonValue;
        std::string FollowFaceBookButton;
        std::string FollowInstagramButton;
        std::string FollowTwitterButton;
        std::string FollowYouTubButtton;
        std::string FollowDiscord;
        std::string VoteButton;
        std::string Policy;
        std::string LongRoadOnline;
        std::string TimerDailyChallenge;
        std::string URLFriends;
        std::string URLLeague;
        std::string URLUpdateName;
        std::string URLAPI;
        std::string URLSaveLoad;
        std::string URLSupServer;
        std::string MaximumShotArmsCount;
        std::string IncreaseXPOnline;
        std::string GoldWinOnline;
        std::string WaitForSecondToReconnection;
        std::string URLSceneServer;
        std::string UpdateCity;

        bool FollowButton = false;
        bool GiftButton = false;
        bool Offer1Button = false;
        bool Offer2Button = false;
        bool StoreInitialize = false;
        bool SaveAndLoad = false;
        bool IsTutorial = false;

        StoreListing Store;
        StoreListing Offer1;
        StoreListing Offer2;

        /// From one daily gift to the next: a day, unless the setting is a positive number of seconds.
        std::chrono::seconds GiftPeriod() const;
    };

    /// Short for `*InitializeGame::instance->Data`.
    static DataInitialize& Get();

    SettingServer SettingGame;
    KovatrimLeague::LeagueClass LeaguePlayer;
    KovatrimLeague::LeagueReward RewardLeaguePlayer;
    /// The web API's start-up data, with the game's own daily challenge and gift tables put in.
    API::APIAWS IGD;
    Player Opponent;
    /// The item catalogue.
    KovatrimCore::KovatrimIAPManagerRun IAP;
    KovatrimCore::KovatrimXPManagerRun XPSystem;
    /// The server clock, by which every expiry, lock and period goes.
    DateTime ServerDateTime;

    /// The level of the ladder that the player is on; null past its end.
    API::Level* CurrentDailyLevel();

    /// Makes the opponent a bot, and adds its powers to those that the record holds.
    void FullInfoRandomAI(bool isDailyChallenge);
    /// A character for a bot; an empty item when the catalogue has none.
    KovatrimCore::VirtualItem RandomCharacter() const;
    /// A power; an empty item when the catalogue has none.
    KovatrimCore::VirtualItem RandomArm() const;

    /// Adopts the back end's display name, or asks the player for one when there is none.
    void RecoverAccount();
    /// Erases every preference.
    void RestData();
    /// The league client stores the rewards itself, so there is nothing to do.
    void SaveRewardLeague(const KovatrimLeague::LeagueReward& /*reward*/) {}

private:
    void GiveBotDailyPowers();
    void GiveBotRandomPowers();
};

} // namespace strivane
