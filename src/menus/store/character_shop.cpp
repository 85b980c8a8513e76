/*
 * Runs the character tab, from putting a model on show to buying and selecting a character. Each
 * button takes its terms from the store listing, compares them with what the player owns and then
 * shows the control that fits. Taps that affect other characters go through the tab's static
 * `instance`, so the tab must be created before a button is tapped. After a purchase or a
 * selection the tab sets all its buttons again, since the state of one depends on the others.
 */
#include "menus/store/character_shop.h"

#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/widgets/taps.h"
#include "economy/economy_script.h"
#include "menus/main_ui.h"
#include "menus/store/offer.h"
#include "menus/store/store_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

/// The canvas units in one step of the pointer's axis.
constexpr float kAxisStep = 40;

} // namespace

void CharachtersUIManagerOverBtn::OnStart() {
    if (const KovatrimCore::VirtualItem* item = FindItemIgnoringCase(DataInitialize::Get().IAP.VI, NameOf(VI))) {
        CharacterNameText = item->DisplayName;
    }
    OnTap(ThisPlayer, this, [this] { PutOnShow(); });
    OnTap(IsBought, this, [this] { AskToBuy(); });
    OnTap(IsSelected, this, [this] {
        // The refresh covers the whole list, because the character that was current has to trade
        // its sign for the Select button.
        EconomyScript::instance->SetCurrentPlayer(VI, true);
        CharachtersUIManagerOverUI::instance->SetAllButtonAgain();
    });
}

bool CharachtersUIManagerOverBtn::IsCurrent() const {
    return GameManager::Player.CurrentPlayer.Type == VI;
}

void CharachtersUIManagerOverBtn::PutOnShow() const {
    // Everything is hidden first; in the other order this would also hide the mark and model just
    // shown.
    CharachtersUIManagerOverUI::instance->DisableAll();
    Border->SetActive(true);
    TheCharachterGO->SetActive(true);
}

void CharachtersUIManagerOverBtn::SetButtons() {
    const bool owned = GameManager::CheckingIsOwned(NameOf(VI));
    // Must run before the price and currency are drawn below, because it updates both fields.
    const bool sold = ReadListing();
    // A character that is neither owned nor sold shows none of the three controls. An owned one
    // stays selectable even if its sale has ended.
    IsBought->GetObject().SetActive(!owned && sold);
    IsSelected->GetObject().SetActive(owned && !IsCurrent());
    InUse->SetActive(owned && IsCurrent());
    CostBought->SetText(std::to_string(ThePrice));
    SpriteCurrancy->picture = MainUIScript::instance->StoreUI->SpriteOf(Currancy);
}

bool CharachtersUIManagerOverBtn::ReadListing() {
    const StoreItem* entry = EconomyScript::FindListing(VI);
    if (entry == nullptr) {
        // A missing entry still counts as sold, whereas an entry that `Offer::Read` rejects takes
        // the Buy button away.
        return true;
    }
    const auto offer = Offer::Read(*entry, Offer::Quantity::Optional);
    if (offer) {
        ThePrice = offer->price;
        Currancy = offer->currency;
    }
    return offer.has_value();
}

void CharachtersUIManagerOverBtn::AskToBuy() {
    const char* key = Currancy == Enums::VirtualCurrency::Diamond ? "FR.ConfirmBuyDiamond" : "FR.ConfirmBuyGold";
    const std::string name = EconomyScript::GetVirtualItemNameRetrunKeyLangauge(NameOf(VI));
    ConfirmPurchase(this, {key, {name, std::to_string(ThePrice)}}, [this] { Buy(); });
}

// Runs on the player's yes, so the balance is checked at that moment and not when the question was
// asked. The character is granted only if the payment went through.
void CharachtersUIManagerOverBtn::Buy() {
    const Offer offer{Currancy, ThePrice};
    if (!offer.IsAffordable()) {
        OfferPackages(this, Currancy);
    } else if (offer.Pay(false)) {
        EconomyScript::instance->GivePlayerItems(VI, 1, true);
        CharachtersUIManagerOverUI::instance->SetAllButtonAgain();
    }
}

void CharachtersUIManagerOverUI::OnStart() {
    for (const Handle<CharachtersUIManagerOverBtn> button : ButtonList) {
        if (button->IsCurrent()) {
            button->PutOnShow();
        }
    }
}

void CharachtersUIManagerOverUI::DisableAll() const {
    for (const Handle<CharachtersUIManagerOverBtn> button : ButtonList) {
        button->Border->SetActive(false);
    }
    for (const Handle<Object> model : Character) {
        model->SetActive(false);
    }
}

void CharachtersUIManagerOverUI::SetAllButtonAgain() const {
    for (const Handle<CharachtersUIManagerOverBtn> button : ButtonList) {
        button->SetButtons();
    }
}

void CharacterRotateMainScirpt::OnDrag(const ui::Pointer& pointer) {
    // With `rotSpeed` at 20, a drag of 80 units to the right gives -80 / 40 * 20 = -40 degrees.
    const float degrees = -pointer.delta.x / kAxisStep * rotSpeed;
    Model->SetLocalRotation(FromEuler({0, degrees, 0}) * Model->LocalRotation());
}

} // namespace strivane
