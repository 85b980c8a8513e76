#pragma once

#include "core/records.h"
#include "platform/scene/handle.h"
#include "platform/ui/picture.h"
#include "wire/backend.h"

namespace strivane {

namespace ui {
class Image;
}

/// One runner's profile, balances, progress and belongings: the local player's (`GameManager::Player`) or the
/// opponent's. The wallet is what changes balances and items during play.
struct Player {
    std::string OneSign;
    /// Screens show `ImageContainer::PlayerSprite` when there is none.
    Picture PicturePlayer;
    std::string NamePlayer;
    /// A two-letter country code.
    std::string Contry;
    std::string Grops;
    Enums::Gender Gender = Enums::Gender::Male;
    int Gold = 0;
    int Diamond = 0;
    int Life = 0;
    int XPLevel = 0;
    int XPPoint = 0;
    int Lega = 0;
    std::string LegaName;
    int LegaResult = 0;
    int DailyLega = 0;
    std::string DailyLegaName;
    int DailyLegaResult = 0;
    int OnlineResult = 0;
    int DailyResult = 0;
    int OnlineDailyResult = 0;
    int EndlessResult = 0;
    int Keys = 0;
    int DoubleCash = 0;
    int NoAds = 0;
    /// The position on the ladder. The local player's changes only by `GameManager::SetCurrentDailyChallenge`.
    int CurrentDailyChallenge = 1;
    /// The powers equipped for the next race.
    std::vector<Enums::PunchType> ArmsPlayer;
    /// One entry for each owned unit.
    std::vector<KovatrimCore::VirtualItem> ItemPlayer;
    std::vector<FriendInfo> friends;
    /// The permanent power slots.
    int Slot = 0;
    Handle<ui::Image> CharacterImage;
    /// The selected character.
    KovatrimCore::VirtualItem CurrentPlayer;

    /// Selects the stored character; "boy1" when none is stored or the catalogue lacks it.
    void SetCurrentPlayer();
    /// Selects and stores a character if it is owned. The id's case does not matter.
    void SetCurrentPlayer(std::string_view PlayerId, bool EnableSaveLoad);

    /// Whether an owned item's type has this name, in any case.
    bool ItemIsOwned(std::string_view PlayerId) const;
    bool CharacterIsOwned(std::string_view PlayerId) const { return ItemIsOwned(PlayerId); }

    /// Write `ItemPlayer` and `ArmsPlayer` to the protected store.
    void StoreItems() const;
    void StoreArms() const;
    /// Reads both lists from there; one that is missing or damaged is empty.
    void RestoreItemsAndArms();
};

struct PunchInfo {
    std::string Name;
    int count = 0;
};

} // namespace strivane
