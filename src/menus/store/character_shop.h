#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// One character of the shop: a button that puts it on show, and the buttons that buy and select it.
class CharachtersUIManagerOverBtn : public Component {
public:
    Enums::TypeItem VI = Enums::TypeItem::None;
    /// Those from data hold while the store listing has no entry for it.
    int ThePrice = 0;
    Enums::VirtualCurrency Currancy = Enums::VirtualCurrency::Gold;
    /// Its name in the catalogue. The label has the name in the player's language.
    std::string CharacterNameText;

    Handle<ui::Button> ThisPlayer;
    /// Its model and its mark, while it is on show.
    Handle<Object> TheCharachterGO;
    Handle<Object> Border;
    /// One of these shows: Buy, Select, or the sign of the current character.
    Handle<ui::Button> IsBought;
    Handle<ui::Button> IsSelected;
    Handle<Object> InUse;
    Handle<ui::Text> CostBought;
    Handle<ui::Image> SpriteCurrancy;

    bool IsCurrent() const;
    /// Shows its model and mark, and no other's.
    void PutOnShow() const;
    /// Follows what the player owns, and the store listing.
    void SetButtons();

    void OnEnabled() override { SetButtons(); }
    void OnStart() override;

    STRIVANE_FIELDS(CharachtersUIManagerOverBtn, VI, ThePrice, Currancy, ThisPlayer, TheCharachterGO, Border, IsBought,
                    IsSelected, InUse, CostBought, SpriteCurrancy)

private:
    /// False when the character cannot be sold.
    bool ReadListing();
    void AskToBuy();
    void Buy();
};

/// The tab of characters. It first opens on the current one.
class CharachtersUIManagerOverUI : public Component {
public:
    static inline Handle<CharachtersUIManagerOverUI> instance;

    std::vector<Handle<CharachtersUIManagerOverBtn>> ButtonList;
    /// The models, in the same order.
    std::vector<Handle<Object>> Character;
    /// For a layout with one set of controls for all characters; here each has its own.
    Handle<Object> IsSelectedIMG;
    Handle<ui::Button> SelectBtn, BuyBtn;
    Handle<ui::Text> ThePriceTxt;

    /// Hides every mark and model.
    void DisableAll() const;
    void SetAllButtonAgain() const;

    void OnCreated() override { instance = this; }
    void OnStart() override;

    STRIVANE_FIELDS(CharachtersUIManagerOverUI, ButtonList, Character, IsSelectedIMG, SelectBtn, BuyBtn, ThePriceTxt)
};

/// On the view of a model: turns the model as the finger drags across it.
class CharacterRotateMainScirpt : public Component, public ui::DragHandler {
public:
    Handle<Object> Model;
    /// Degrees for each step of the pointer's horizontal axis.
    float rotSpeed = 20;

    void OnDrag(const ui::Pointer& pointer) override;

    STRIVANE_FIELDS(CharacterRotateMainScirpt, Model, rotSpeed)
};

} // namespace strivane
