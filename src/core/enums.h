#pragma once

#include "wire/describe.h"
#include "wire/web_api.h"

// The members' names serve as item ids, preference keys and order words, and their numbers are in players' saves:
// never rename or reorder one. Each enumeration counts from 0 unless it says otherwise.

namespace strivane::Enums {

// Language

BOOST_DEFINE_ENUM_CLASS(LanguageSymbol, None, En, Ar, Fr, Ru, Es, Tr, De, Pt)
BOOST_DEFINE_ENUM_CLASS(Language, None, English, Arabic, French, German, Spanish, Portuguese, Russian, Turkish)

// The race

BOOST_DEFINE_ENUM_CLASS(InGame, None, Istanbul, Basic)
BOOST_DEFINE_ENUM_CLASS(GameMode, None, Endless, DailyEvent, Online, Friend)
BOOST_DEFINE_ENUM_CLASS(PunchType, None, Drone, Turbo, Shield, Shadow, Trap, Invisible)
BOOST_DEFINE_ENUM_CLASS(AnimationBool, IsSliding, IsRunning, IsJumping, IsHitting, IsHitByDrone, IsSpinning,
                        IsHittingByShadow, IsSteppingOnBomb, IsCarHit)
BOOST_DEFINE_ENUM_CLASS(AnimationFloat, JumpingBlend, WarmingBlend, WinBlend, RunningBlend, HitWallBlend)
BOOST_DEFINE_ENUM_CLASS(AnimationTrigger, Lost, Win, StepOnBomb, HitByDrone, HitByShadow, HitByCar)

// The player and the catalogue

enum class Gender { None = -1, Male, Female };
STRIVANE_ENUM(Gender, None, Male, Female)

BOOST_DEFINE_ENUM_CLASS(TypeItem, None, speed, dron, shadow, shield, trap, invisible, boy1, boy2, boy3, girl1, girl2,
                        xp, slot, powerbooster, package, gold_package_1, gold_package_2, gold_package_3, gold_package_4,
                        noads, doublecash, doublepoint, triplepoint, threepowerslots, doublepower, doublegold,
                        diamond_package_1, diamond_package_2, diamond_package_3, diamond_package_4, diamond_package_5,
                        diamond_package_6)
BOOST_DEFINE_ENUM_CLASS(Category, None, VirtualCurrency, VirtualItem)
BOOST_DEFINE_ENUM_CLASS(VirtualCurrency, None, Gold, AD, RealMoney, Diamond)
/// The kind of an item: Arms are the powers, and a Condition is a timed item.
BOOST_DEFINE_ENUM_CLASS(VirtualItem, Key, Character, PackageGold, PackageDiamond, Arms, Consumables, NonConsumable,
                        Condition, Plus)
BOOST_DEFINE_ENUM_CLASS(DailyStatus, None, Open, Lock)

// The application

BOOST_DEFINE_ENUM_CLASS(InitEnum, None, ConnectionByServer, Prepare, DataFileSaves, WorldLoaded, DataPlayerFromDivice,
                        Ready, NeverComplete)
BOOST_DEFINE_ENUM_CLASS(Scean, Entry, Main, Basic, Sync, Istanbul)
BOOST_DEFINE_ENUM_CLASS(MessageBox, Yes, No, YesNo, Ok, Cancel, OkCancel)
BOOST_DEFINE_ENUM_CLASS(SpriteMessage, none, True, Error, notification, Comfirmation)
BOOST_DEFINE_ENUM_CLASS(Sound, Enable, Disable)
BOOST_DEFINE_ENUM_CLASS(FaceBook, Disable, Enable)
BOOST_DEFINE_ENUM_CLASS(ScurityType, None, DES, AES, DES3, AES3, Rijendal)
BOOST_DEFINE_ENUM_CLASS(TutorialData, IsUITutorial, IsInGameTutorial, IsInGameUITutorial)
BOOST_DEFINE_ENUM_CLASS(UI_TutorialData, IsMain, IsPlay, IsClaim, IsWin, IsLose, IsPower)

// Servers and other players. FriendAndChallenge and LeagueOrder, which the server knows too, are in wire/web_api.h.

BOOST_DEFINE_ENUM_CLASS(TypeConnectionsGame, Online, Offline)
BOOST_DEFINE_ENUM_CLASS(Connections, NoInternet, NoServes, Connection, Maintenance)
BOOST_DEFINE_ENUM_CLASS(PlayersOnline, Player1, Player2, None)
BOOST_DEFINE_ENUM_CLASS(RequestServer, Accept, NotApply)
BOOST_DEFINE_ENUM_CLASS(RequestPlayer, GetRequest, SendRequest, SendRequestNo, SendRequestYes, SendRequestyesmessage,
                        OfflinePlayer, OnlinePlayer)
BOOST_DEFINE_ENUM_CLASS(SaveLoadOrder, None, Login, SaveData, SaveDataWithFaceBook, GetData, GetDataWithFaceBook,
                        DeleteData)
BOOST_DEFINE_ENUM_CLASS(SaveLoadResult, None, NoDataFound, NoAccountFound, Successfull)

} // namespace strivane::Enums

namespace strivane::KovatrimEnums {

/// The languages of the older tables; Du is German.
BOOST_DEFINE_ENUM_CLASS(Language, En, Ar, Du, Tr)
BOOST_DEFINE_ENUM_CLASS(MissionType, None, Windows, Bat, Car, Time, Gold)

enum class Package { None, Tiny, Small, Medium, Large, Huge };
enum class Type { None, Currency, Item };
enum class Associated { None, Currency, Item, Package };
enum class TypePurchase { None, Virtual, Real };
enum class VirtualCarrancy { None, Gold, Diamond };
enum class VirtualItems { None, Consumable, NonConsumable };
enum class Real { None, Consumable, NonConsumable };

} // namespace strivane::KovatrimEnums
