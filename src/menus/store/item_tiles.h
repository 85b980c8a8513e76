#pragma once

#include "core/records.h"
#include "localisation/wording.h"
#include "platform/scene/component.h"

#include <optional>

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// The tile that sells one power or timed item. While a timed item is active it shows the time left, not the price.
class ItemStore : public Component {
public:
    Enums::TypeItem Type = Enums::TypeItem::None;
    Enums::VirtualItem TypeVI = Enums::VirtualItem::Arms;
    /// Those from data hold while the store listing has no entry for a power.
    std::string Pricestr;
    Enums::VirtualCurrency Currancy = Enums::VirtualCurrency::Gold;
    /// A timed item's seconds.
    int Duration = 0;
    std::string Namestr;
    /// The language key of the explanation.
    std::string InfoExplane;
    /// The owned copy of a timed item.
    std::optional<KovatrimCore::VirtualItem> ThisVI;

    Handle<ui::Text> PrictTxt;
    Handle<ui::Text> NameTxt;
    Handle<ui::Text> DurationText;
    /// On a badge, its parent: how long a timed item lasts, or how many of any other the player has.
    Handle<ui::Text> NoteText;
    Handle<ui::Image> SpriteCurrancy;
    Handle<ui::Image> ImageItem;
    Handle<ui::Button> InfoButton;
    /// Optional.
    Handle<ui::Button> ItemButton;
    /// For a price in real money, which nothing has.
    Handle<ui::Text> DollarTxt;
    std::string Dolarstr;

    /// Takes its terms from the store listing, and hides itself when the item cannot be sold.
    void Fill();
    /// Asks whether to buy.
    void ShowMessageWithDrow();
    void BuyItem();
    void GiveItem();
    void YourCurrancyMessageShow();
    /// Shows the time left or the price, whichever is due.
    void GetDuration();

    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override { _timer.Stop(); }

    STRIVANE_FIELDS(ItemStore, Type, TypeVI, Pricestr, Currancy, InfoExplane, PrictTxt, NameTxt, DurationText, NoteText,
                    SpriteCurrancy, ImageItem, InfoButton, ItemButton, DollarTxt, Dolarstr)

private:
    bool IsTimed() const { return TypeVI == Enums::VirtualItem::Condition; }
    bool CountsDown() const { return IsTimed() && Type != Enums::TypeItem::doublepower; }
    /// The player has one that is still to be used, and a second would add nothing.
    bool IsStillOwned() const;
    void SayStillOwned();
    bool NamesDuration() const;
    /// False when the item cannot be sold.
    bool ReadListing();
    Wording Question() const;
    void ShowNote() const;

    TaskHandle _timer;
};

/// A tab of tiles, which are filled each time that it opens.
class ItemShelf : public Component {
public:
    /// The kind of its items.
    Enums::VirtualItem VI = Enums::VirtualItem::Arms;
    /// The tiles of that kind below it.
    std::vector<Handle<ItemStore>> Items;

    void OnLoaded() override;
    void OnEnabled() override;

    STRIVANE_FIELDS(ItemShelf, VI)
};

/// The powers.
class ArmsStore : public ItemShelf {
    STRIVANE_FIELDS_AFTER(ItemShelf, ArmsStore)
};

/// The timed items.
class ConditionStore : public ItemShelf {
    STRIVANE_FIELDS_AFTER(ItemShelf, ConditionStore)
};

} // namespace strivane
