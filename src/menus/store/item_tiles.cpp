/*
 * Sells powers and timed items from tiles that a shelf collects once on loading and fills again
 * whenever it is enabled. Filling reads the store listing into the tile's fields, and the labels,
 * the question and the payment all work from those fields. A tap leads through a confirmation to
 * the payment, and only a successful payment leads to the grant. Tiles that count down also run a
 * timer while enabled, which switches between the price and the time left.
 */
#include "menus/store/item_tiles.h"

#include "core/game_manager.h"
#include "core/panels/message_ui.h"
#include "core/widgets/taps.h"
#include "core/widgets/time_left.h"
#include "economy/economy_script.h"
#include "menus/main_ui.h"
#include "menus/store/offer.h"
#include "menus/store/store_panel.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wire/numbers.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

/// How the picture jumps when the item is bought.
constexpr float kBoughtScale = 1.35f;
constexpr float kBoughtSeconds = 0.45f;

TimeLeft Split(int seconds) {
    return TimeLeft(std::chrono::seconds(seconds));
}

} // namespace

void ItemStore::OnStart() {
    InfoButton->clicked.Add(this,
                            [this] { GameManager::instance->ShowInfomMessage(InfoExplane, InfoButton->GetObject()); });
    if (ItemButton) {
        OnTap(ItemButton, this, [this] { ShowMessageWithDrow(); });
    }
}

// The first call sets the right label at once instead of leaving it to the timer. `OnDisabled`
// stops the timer, so each enabling starts a new one.
void ItemStore::OnEnabled() {
    if (CountsDown()) {
        GetDuration();
        _timer = CallRepeatedly(1, 1, [this] { GetDuration(); });
    }
}

void ItemStore::Fill() {
    // `ReadListing` has to come first, since the price, currency and duration used below are what
    // it stores. The labels are filled even for a tile that is hidden here.
    GetObject().SetActive(ReadListing());
    Namestr = EconomyScript::GetVirtualItemName(NameOf(Type));
    NameTxt->SetText(EconomyScript::GetDisplayItemName(NameOf(Type), *NameTxt));
    PrictTxt->SetText(Pricestr);
    SpriteCurrancy->picture = MainUIScript::instance->StoreUI->SpriteOf(Currancy);
    ShowNote();
}

bool ItemStore::ReadListing() {
    const StoreItem* entry = EconomyScript::FindListing(Type);
    // An entry whose id differs from the type's name, even in case, is treated as no entry at all.
    if (entry == nullptr || entry->ItemId != NameOf(Type)) {
        // With no listed duration a timed item would arrive expired.
        return !IsTimed();
    }
    // A timed item needs a positive number of seconds, while a power may leave its quantity blank.
    const auto offer = Offer::Read(*entry, IsTimed() ? Offer::Quantity::Required : Offer::Quantity::Optional);
    if (offer) {
        Pricestr = std::to_string(offer->price);
        Currancy = offer->currency;
        Duration = IsTimed() ? offer->quantity : 0;
    }
    return offer.has_value();
}

bool ItemStore::NamesDuration() const {
    // One odd second is how the listing marks an item that lasts until it is used.
    return IsTimed() && Split(Duration).seconds != 1;
}

void ItemStore::ShowNote() const {
    // Each owned copy is a record of its own, so three records of this type read as "×3".
    const auto owned = std::ranges::count(GameManager::Player.ItemPlayer, Type, &KovatrimCore::VirtualItem::Type);
    NoteText->SetText(NamesDuration() ? Split(Duration).HoursOrMinutes() : fmt::format("×{}", owned));
    // A tile that names its duration keeps the badge even when the player owns none; the others
    // show it from the first copy on.
    NoteText->GetObject().Parent()->SetActive(NamesDuration() || owned > 0);
}

Wording ItemStore::Question() const {
    const bool gold = Currancy == Enums::VirtualCurrency::Gold;
    const std::string name = EconomyScript::GetVirtualItemNameRetrunKeyLangauge(NameOf(Type));
    if (!NamesDuration()) {
        return {gold ? "FR.SureBuyGold" : "FR.SureBuyDiamond", {name, Pricestr}};
    }
    // A duration of 7200 asks with the hours wording and "2"; one of 1800 has no full hour and
    // asks with the minutes wording and "30".
    const TimeLeft lasts = Split(Duration);
    if (lasts.hours != 0) {
        return {gold ? "FR.BuyGoldHours" : "FR.2Hour", {name, Pricestr, std::to_string(lasts.hours)}};
    }
    return {gold ? "FR.BuyGoldMinutes" : "FR.2Minutes", {name, Pricestr, std::to_string(lasts.minutes)}};
}

void ItemStore::ShowMessageWithDrow() {
    if (IsStillOwned()) {
        SayStillOwned();
        return;
    }
    ConfirmPurchase(this, Question(), [this] { BuyItem(); });
}

bool ItemStore::IsStillOwned() const {
    // A second one would only move the far expiry of the first, and double nothing more.
    return Type == Enums::TypeItem::doublepower && EconomyScript::IsActive(Type);
}

void ItemStore::SayStillOwned() {
    MainUIScript::instance->MessageBox->Present(this, {.title = "FR.MsgNotice", .text = "FR.DoublePowerWaiting"});
}

void ItemStore::BuyItem() {
    // The price is kept as text, so it is parsed here; text that is no number ends the purchase
    // before anything is taken.
    const std::optional<int> price = ParseInt(Pricestr);
    if (!price) {
        return;
    }
    // Asked again although the tap already checked, because the item may have become active while
    // the question was open.
    if (IsStillOwned()) {
        SayStillOwned();
        return;
    }
    const Offer offer{Currancy, *price};
    if (!offer.IsAffordable()) {
        YourCurrancyMessageShow();
    } else if (offer.Pay(true)) {
        GiveItem();
    }
}

void ItemStore::GiveItem() {
    EconomyScript::instance->GivePlayerItems(Type, 1, true);
    // The grant changes the number owned, so the badge is drawn again. A tile that counts down
    // also updates now, without waiting for the next tick.
    ShowNote();
    if (CountsDown()) {
        GetDuration();
    }
    Object& picture = ImageItem->GetObject();
    // A jump still running from an earlier purchase would go on changing the scale, so it is ended
    // before the new one starts from the enlarged size.
    tween::KillAll(picture);
    picture.SetLocalScale(kBoughtScale);
    tween::Scale(picture, 1, kBoughtSeconds).WithEase(Ease::OutBack).InRealTime();
}

void ItemStore::YourCurrancyMessageShow() {
    OfferPackages(this, Currancy);
}

void ItemStore::GetDuration() {
    const KovatrimCore::VirtualItem* owned = FindItemIgnoringCase(GameManager::Player.ItemPlayer, NameOf(Type));
    // The record is copied, so the tile does not hold a pointer into the player's list, which can
    // change between ticks. With no record, or one that is no longer active, the price is shown
    // again.
    ThisVI = owned != nullptr ? std::optional(*owned) : std::nullopt;
    const bool active = ThisVI && EconomyScript::CheckingItem(*ThisVI);
    PrictTxt->GetObject().SetActive(!active);
    DurationText->GetObject().SetActive(active);
    if (active) {
        DurationText->SetText(TimeLeft(EconomyScript::CalclateDurationItem(*ThisVI)).HoursMinutesSeconds());
    }
}

void ItemShelf::OnLoaded() {
    for (ItemStore* tile : GetObject().GetAll<ItemStore>(Search::All)) {
        if (tile->TypeVI == VI) {
            Items.emplace_back(tile);
        }
    }
}

// `Items` also keeps the tiles that hid themselves, so one whose listing has become valid again
// comes back here.
void ItemShelf::OnEnabled() {
    for (const Handle<ItemStore> tile : Items) {
        tile->Fill();
    }
}

} // namespace strivane
