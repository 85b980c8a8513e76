/*
 * Selects a runner's character and moves the owned items and equipped powers to and from the
 * protected store. Both ways of selecting end in Select, which changes the profile and the stored
 * id together. The catalogue has to be loaded before a selection, because ids are looked up there.
 */
#include "core/player.h"

#include "core/const_variable.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/store/stored_record.h"
#include "core/text_compare.h"
#include "economy/economy_script.h"

#include <algorithm>

namespace strivane {
namespace {

namespace keys = ConstVariable::BackEndPlayer;
using KovatrimCore::VirtualItem;

constexpr std::string_view kDefaultCharacter = NameOf(Enums::TypeItem::boy1);

/// False, changing nothing, when there is no such character.
bool Select(Player& player, const VirtualItem* character) {
    if (character == nullptr) {
        return false;
    }
    player.CurrentPlayer = *character;
    // The key is the same whichever Player this is called on, so the last selection wins.
    GameManager::Scurity.Writing(keys::CurrentPlayer, character->ItemID);
    return true;
}

} // namespace

void Player::SetCurrentPlayer() {
    const VirtualItem* stored = EconomyScript::GetItemById(GameManager::Scurity.Reading(keys::CurrentPlayer));
    // A stored id may name an item that is not a character. The default then replaces it in the
    // store as well, because Select writes what it selects.
    const bool isCharacter = stored != nullptr && stored->Item == Enums::VirtualItem::Character;
    Select(*this, isCharacter ? stored : EconomyScript::GetItemById(kDefaultCharacter));
}

void Player::SetCurrentPlayer(std::string_view PlayerId, bool EnableSaveLoad) {
    const VirtualItem* character = FindItemIgnoringCase(DataInitialize::Get().IAP.VI, PlayerId);
    // Ownership compares the id with type names, while the catalogue search uses ItemID, so the id
    // has to match both. Without EnableSaveLoad the choice is still stored, but no save is
    // triggered.
    if (CharacterIsOwned(PlayerId) && Select(*this, character) && EnableSaveLoad) {
        EconomyScript::instance->TriggerSave();
    }
}

bool Player::ItemIsOwned(std::string_view PlayerId) const {
    return std::ranges::any_of(
        ItemPlayer, [&](const VirtualItem& item) { return EqualsIgnoringCase(NameOf(item.Type), PlayerId); });
}

void Player::StoreItems() const {
    WriteStoredRecord(keys::ItemPlayer, KovatrimCore::ItemPlayerList{ItemPlayer});
}

void Player::StoreArms() const {
    WriteStoredRecord(keys::ArmsPlayer, KovatrimCore::ArmsPlayerList{ArmsPlayer});
}

void Player::RestoreItemsAndArms() {
    using KovatrimCore::ArmsPlayerList;
    using KovatrimCore::ItemPlayerList;
    // Each list falls back on its own, so damaged items do not cost the player the equipped
    // powers.
    ItemPlayer = ReadStoredRecord<ItemPlayerList>(keys::ItemPlayer).value_or(ItemPlayerList()).list;
    ArmsPlayer = ReadStoredRecord<ArmsPlayerList>(keys::ArmsPlayer).value_or(ArmsPlayerList()).list;
}

} // namespace strivane
