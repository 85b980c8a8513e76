/*
 * Sells packages of currency, either for diamonds or for watching a video. A tile reads its
 * listing once at the start, and a tile without valid terms hides itself and never reacts to its
 * button. A purchase with diamonds is settled within the tile. For a video the tile leaves its
 * type and amount with the tab, which grants them after the reward arrives and a short wait. The
 * tab holds one such package at a time.
 */
#include "menus/store/packages.h"

#include "backend/ads_manager.h"
#include "core/data_initialize.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "core/sound_manager.h"
#include "economy/economy_script.h"
#include "economy/reward_popup.h"
#include "localisation/language_manager.h"
#include "menus/main_ui.h"
#include "menus/store/offer.h"
#include "menus/store/store_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace strivane {
namespace {

using Enums::TypeItem;
using Enums::VirtualCurrency;

PackageUI& Tab() {
    return *MainUIScript::instance->StoreUI->PackageUI;
}

} // namespace

void ItemPackageStore::OnStart() {
    // Has to precede the title, which is built from the `ValueText` set there. On failure
    // `oncetime` stays false, so `OnEnabled` leaves the title alone too.
    if (!ReadListing()) {
        GetObject().SetActive(false);
        return;
    }
    ShowFreeBadge();
    PurchaseBtn->clicked.Add(this, [this] { Purchase(); });
    TranslateAndPrice();
}

void ItemPackageStore::OnEnabled() {
    // Enabling can come before `OnStart`, when there is no amount to put in the title yet. On
    // later openings the title is filled again, so it follows a change of language.
    if (oncetime) {
        TranslateAndPrice();
    }
}

bool ItemPackageStore::IsForVideo() const {
    return Type == (IsGold() ? TypeItem::gold_package_1 : TypeItem::diamond_package_1);
}

void ItemPackageStore::ShowFreeBadge() {
    if (const KovatrimCore::VirtualItem* item = FindItemIgnoringCase(DataInitialize::Get().IAP.VI, NameOf(Type))) {
        ThisVI = *item;
    }
    FreeObject->SetActive(ThisVI.Free > 0);
    FreeText->SetText(std::to_string(ThisVI.Free));
}

bool ItemPackageStore::ReadListing() {
    const StoreItem* entry = EconomyScript::FindListing(Type);
    // No entry means no sale here, because the tile has no amount of its own to fall back on.
    const auto offer = entry != nullptr ? Offer::Read(*entry, Offer::Quantity::Required) : std::nullopt;
    if (!offer) {
        return false;
    }
    value = offer->quantity;
    ValueText->SetText(std::to_string(value));
    Price = IsGold() ? offer->price : 0;
    if (PriceDollar) {
        PriceDollar->SetText(fmt::format("{} <sprite=3>", Price));
    }
    return true;
}

void ItemPackageStore::TranslateAndPrice() {
    LanguageManager::Get().Fill(*NamePackage, IsGold() ? "FR.ValueAndGold" : "FR.ValueAndDiamond",
                                {IsForVideo() ? "FR.5Free" : ValueText->GetText()});
    oncetime = true;
}

void ItemPackageStore::Purchase() {
    SoundManager::PlayButtonSound();
    if (IsForVideo()) {
        StartVideo();
    } else if (IsGold()) {
        ConfirmPurchase(this, {"FR.BuyGoldWithDiamond", {std::to_string(value), std::to_string(Price)}},
                        [this] { BuyItem(); });
    }
}

// The balance is checked after the player's yes. A shortage gets a plain notice without the way to
// the packages, since the player is already on that tab.
void ItemPackageStore::BuyItem() {
    const Offer offer{VirtualCurrency::Diamond, Price};
    if (!offer.IsAffordable()) {
        MainUIScript::instance->MessageBox->Present(this,
                                                    {.title = "FR.MsgConfirmation", .text = "FR.NotEnoughDiamond"});
    } else if (offer.Pay(true)) {
        EconomyScript::instance->GiveGold(value, true);
    }
}

void ItemPackageStore::StartVideo() {
    // Both fields must be set before the video starts, because the grant reads them from the tab
    // and not from this tile. Starting another video replaces them.
    Tab().Type = Type;
    Tab().value = value;
    AdsManager::instance->ShowRewardedAd(this, [this] { RewardBasedVideo_OnAdRewarded(); });
    KovatrimCore::Logger::Log("*** Rewarded Ads ***");
}

void ItemPackageStore::RewardBasedVideo_OnAdRewarded() const {
    Tab().RewardBasedVideo_OnAdRewarded();
}

void AnimationScrollStoreScript::Animation() {
    // A second call during a slide would otherwise leave two tweens moving the container, and the
    // end of the first would let fingers through too early.
    _slide.Kill();
    RayCaster->SetActive(true);
    Container->SetLocalPosition(StartPos->LocalPosition());
    _slide = tween::MoveLocal(*Container, EndPos->LocalPosition(), Duration).InRealTime().OnComplete(this, [this] {
        RayCaster->SetActive(false);
    });
}

void PackageUI::RewardBasedVideo_OnAdRewarded() {
    // On the menu, so that closing the store during the wait does not cost the reward.
    MainUIScript::instance->Run(Grant());
}

Task PackageUI::Grant() {
    KovatrimCore::Logger::Log("***Trigger give gold ***");
    // The type and amount are read after this wait, so they are those the tab holds then, not
    // those at the time of the reward.
    co_await RealSeconds(AdsManager::kGrantDelay);
    // The first grant resets the type, so a second reward call for the same video ends here and
    // pays nothing.
    if (Type == TypeItem::None) {
        co_return;
    }
    // `StartVideo` is reached only for the first gold and the first diamond package, so whatever
    // is not the gold one is paid in diamonds.
    const auto currency = Type == TypeItem::gold_package_1 ? VirtualCurrency::Gold : VirtualCurrency::Diamond;
    MainUIScript::instance->RewardUI->ShowLines({KovatrimCore::GiftUI::Of(std::string(NameOf(currency)), value)});
    EconomyScript::instance->GiveCurrency(currency, value, true);
    Type = TypeItem::None;
    value = 0;
}

} // namespace strivane
