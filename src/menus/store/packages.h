#pragma once

#include "core/records.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace strivane {

namespace ui {
class Button;
class Text;
} // namespace ui

/// The tile of one package: gold for diamonds, or the first package of either currency for a video.
class ItemPackageStore : public Component {
public:
    Enums::TypeItem Type = Enums::TypeItem::None;
    Enums::VirtualItem TypeVI = Enums::VirtualItem::PackageGold;
    /// What it gives, and the diamonds that a gold package costs.
    int value = 0;
    int Price = 0;
    KovatrimCore::VirtualItem ThisVI;
    /// The title has been filled once.
    bool oncetime = false;

    Handle<ui::Text> ValueText;
    Handle<ui::Text> NamePackage;
    /// Optional.
    Handle<ui::Text> PriceDollar;
    Handle<Object> FreeObject;
    Handle<ui::Text> FreeText;
    Handle<ui::Button> PurchaseBtn;

    /// The button's action.
    void Purchase();
    void BuyItem();
    void RewardBasedVideo_OnAdRewarded() const;
    /// Fills the title.
    void TranslateAndPrice();

    void OnEnabled() override;
    void OnStart() override;

    STRIVANE_FIELDS(ItemPackageStore, Type, TypeVI, ValueText, NamePackage, PriceDollar, FreeObject, FreeText,
                    PurchaseBtn)

private:
    bool IsGold() const { return TypeVI == Enums::VirtualItem::PackageGold; }
    bool IsForVideo() const;
    void ShowFreeBadge();
    /// False when the package cannot be sold.
    bool ReadListing();
    void StartVideo();
};

/// Slides the list of packages in, and keeps fingers off it meanwhile.
class AnimationScrollStoreScript : public Component {
public:
    Handle<Object> RayCaster;
    /// All three have the same parent.
    Handle<Object> StartPos, EndPos, Container;
    float Duration = 0.5f;

    void Animation();

    STRIVANE_FIELDS(AnimationScrollStoreScript, RayCaster, StartPos, EndPos, Container, Duration)

private:
    Tween _slide;
};

/// The tab of packages. It grants the one whose video was watched.
class PackageUI : public Component {
public:
    std::vector<Handle<ItemPackageStore>> ListItemStore;
    Handle<AnimationScrollStoreScript> Animation;
    /// The package that waits for its video, and its amount.
    Enums::TypeItem Type = Enums::TypeItem::None;
    int value = 0;

    void RewardBasedVideo_OnAdRewarded();

    STRIVANE_FIELDS(PackageUI, ListItemStore, Animation)

private:
    Task Grant();
};

} // namespace strivane
