/*
 * Holds the text constants that the rest of the game uses as keys, scene names and remote calls.
 * STRIVANE_NAMES turns an identifier into a constant with the same text, and the names whose text
 * differs are written out below each list. Renaming a listed identifier therefore changes the key
 * itself, and data stored under the old one is no longer found. The namespaces separate only the
 * identifiers: constants with equal text in two of them are the same key to a store.
 */
#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

// The names of keys, scenes, pages and remote calls. Saves, servers and other players' games know them as spelt here.

#define STRIVANE_OWN_NAME(r, data, name) inline constexpr const char* name = BOOST_PP_STRINGIZE(name);
/// Text constants, each of which holds its own name.
#define STRIVANE_NAMES(...) BOOST_PP_SEQ_FOR_EACH(STRIVANE_OWN_NAME, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))

namespace strivane::ConstVariable {

/// Title-data keys and store ids.
namespace BackEnd {
// `Gold` in this list becomes `inline constexpr const char* Gold = "Gold";`.
STRIVANE_NAMES(StaticDurationDailyGift, StaticDurationDailyChallenge, Gold, Diamond, AdsEndGame, IsTutorial,
               IncreaseXPOnline, GoldWinOnline, AdsFollow, AdsMain, DailyGiftButton, DurationToShowAds, FacebookButton,
               FacebookButtonIOS, GoogleButton, FollowButton, FollowDiscord, SaveAndLoad, FollowButtonValue,
               FollowFaceBookButton, FollowInstagramButton, FollowTwitterButton, FollowYouTubButtton, LuckyGiftButton,
               MessageButton, Offer1Button, Offer2Button, VoteButton, VoteButtonIOS, Category, Store, DailyChallenge,
               Offer1, Offer2, LongRoadOnline, TimerDailyChallenge, MaxSpeed, NitroForce, StrongCloud, SuiteHidingTimer,
               ShoutStrong, TrapTimer, URLFriends, URLLeague, URLUpdateName, URLAPI, URLSupServer, MaximumShotArmsCount,
               DailyChallengeReward, RewardLeaguePlayer, Version, WaitForSecondToReconnection, SystemFriends,
               UpdateCity)
/// A setting of the build.
extern const char* const TitleId;
// From here on identifier and text differ, so a search for `GiftButton` does not find the key
// "Gift". To rename one of these in the code is harmless as long as its text stays.
inline constexpr const char* PolicyButton = "Policy";
inline constexpr const char* LuckyGift = "LuckGift";
inline constexpr const char* GiftButton = "Gift";
inline constexpr const char* URLSceneServer = "AssetsBundle";
} // namespace BackEnd

/// User-data and preference keys.
namespace BackEndPlayer {
// Some of these are used twice by the cloud save: as keys of the protected store and as keys of
// the pairs in a record. A changed spelling would lose the value in both.
STRIVANE_NAMES(HashFaceBookId, HashIosId, FacebookId, FacebookName, IosName, FacebookNameWithId, GO, PlayId, PlayerName,
               Gold, Diamond, IncreaseGold, IncreaseDiamond, Life, XP, XPPoint, CreateGroup, Keys, DeviceLangauge,
               DeviceSystem, DeviceName, DeviceModel, BundleVersion, LegaResult, Reporter, Gender, Grops, EventGift,
               Guest, Status, UserFriends, Country, CurrentDailyChallenge, DailyChallengeLastLogin, ItemPlayer,
               ArmsPlayer, StartUp, CurrentPlayer, SaveLoad, IsInGameTutorial, IsUITutorial, IsInGameUITutorial)
inline constexpr const char* SlotSlotForever = "SlotForever";
} // namespace BackEndPlayer

namespace UIs {
STRIVANE_NAMES(InGameUI, MessagesUI, SavePanel)
} // namespace UIs

namespace Scenes {
STRIVANE_NAMES(Entry, SyncScean, OnlineScean)
inline constexpr const char* MainScene = "Main";
// The same text as the player key XP, but here it names a scene.
inline constexpr const char* LevelScene = "XP";
// The scene that LoadBundleScene falls back to, so it has to be in the game itself and not in a
// downloaded bundle. BasicSceane below is the same scene under a second name.
inline constexpr const char* GameSceane = "Game";
// Also the file name inside the bundle: MountCity accepts a download only if it holds
// "scenes/Istanbul.yaml".
inline constexpr const char* IstanbulSceane = "Istanbul";
inline constexpr const char* BasicSceane = "Game";
} // namespace Scenes

/// Remote calls, and words of room names.
namespace MatchRoom {
// The calls in this list keep the prefix in their text, so RPC_EndTime is sent as "RPC_EndTime".
// Those written out below drop it: RPC_SetValueToTimer is "SetValueToTimer". Both ends of a call
// must agree on the exact form.
STRIVANE_NAMES(RPC_LoadGameOthers, RPC_LoadedGameScean, KovatrimOnline, Kovatrim, RPC_EnablePanel,
               RPC_EnableAdvancedPanel, RPC_DisablePanel, RPC_TrigerPlayer, RPC_TimerTick, RPC_GetMineShip,
               RPC_Shouting, RPC_EndTime, RPC_ShoutingWithoutFinish)
inline constexpr const char* RPC_startOtherPlayer = "startOtherPlayer";
// Short words, as they become part of a room's name.
inline constexpr const char* KovatrimAdvanced = "AD";
inline constexpr const char* KovatrimClassic = "CL";
inline constexpr const char* RPC_SetValueToTimer = "SetValueToTimer";
inline constexpr const char* RPC_ColorsButtons = "ColorsButtons";
} // namespace MatchRoom

/// Names of the player's data.
namespace Files {
// Several texts, such as Gold, Diamond, Life and XPPoint, are also in BackEndPlayer. Used on the
// same store, both constants reach the same value.
STRIVANE_NAMES(OneSign, Gold, Diamond, Fuel, Life, XPPoint, Keys, CountWinClassic, CountLoseClassic, CountEqualsClassic,
               CountWinAdvanced, CountLostAdvanced, CountEqualsAdvanced, Contry, Ships, Arms, WindowsPlayer, Grops,
               ListTimeDailyChallenge, InvitePlayer)
inline constexpr const char* Name = "DisplayName";
inline constexpr const char* XPLevel = "XP";
// Equal to BackEndPlayer::CurrentDailyChallenge, so the two have to change together.
inline constexpr const char* CurrentResult = "CurrentDailyChallenge";
// A second name for the key that `Arms` in the list above already holds.
inline constexpr const char* SlingShot = "Arms";
} // namespace Files

/// Keys of the device's settings.
namespace FilesSetting {
// IsFBLogin goes into each snapshot and is deleted when the player signs out in the main scene.
// FirstRun has the same text as Game::FirstRun.
STRIVANE_NAMES(IsFBLogin, FirstRun, RateUs, SoundFile, VolumeSound, MainSound, EffectSound, FaceFile, INSTALLATION,
               Language, PrivcyPolicy)
inline constexpr const char* ControlsFile = "ControlFile";
} // namespace FilesSetting

namespace Game {
// DailyGiftDay and DailyGiftStaticStart are restored from a cloud record and deleted by
// ForgetRestoredClaims; the other daily keys here are only written into it.
STRIVANE_NAMES(ShipPlayerBored, FirstRun, DailyGiftDay, DailyGiftTimeSpan, DailyGiftStaticStart,
               CashDailyGiftStaticStart, DailyChallengeStaticStart, Gift)
inline constexpr const char* GameVerstion = "0.0";
} // namespace Game

namespace SocialMedia {
// In the protected store, the presence of one of these marks a follow reward as claimed. They are
// not the settings with similar names in BackEnd, such as FollowFaceBookButton.
STRIVANE_NAMES(FaceBookButton, InstagramButton, YouTubeButton, TwitterButton, DiscordButton)
} // namespace SocialMedia

/// Pages of the web API.
namespace SupServer {
// Each page starts with a slash, so an address put in front of it must not end in one.
inline constexpr const char* API = "/API.aspx";
inline constexpr const char* Friends = "/Friends.aspx";
inline constexpr const char* League = "/League.aspx";
inline constexpr const char* LeagueTester = "/LeagueTester.aspx";
inline constexpr const char* UpdatePlayerName = "/UpdatePlayerName.aspx";
inline constexpr const char* SaveLoad = "/SaveLoadProfile.aspx";
} // namespace SupServer

namespace Tutorial {
STRIVANE_NAMES(IsInGame, IsMain, IsPlay, IsClaim, IsPower, IsWin, IsLose)
} // namespace Tutorial

} // namespace strivane::ConstVariable

/// File names of the older language tables.
namespace strivane::KovatrimConset::Files {
// This `Files` lies outside ConstVariable and does not collide with the one there. The macro is
// still defined here and is removed only after this block.
STRIVANE_NAMES(IdMission)
inline constexpr const char* fileName = "World.json";
inline constexpr const char* En = "En.json";
inline constexpr const char* Ar = "Ar.json";
inline constexpr const char* Du = "Du.json";
inline constexpr const char* Tr = "Tr.json";
} // namespace strivane::KovatrimConset::Files

#undef STRIVANE_NAMES
#undef STRIVANE_OWN_NAME
