#pragma once

#include "core/enums.h"
#include "core/panels/panel.h"
#include "platform/ui/picture.h"

namespace strivane {

namespace ui {
class Text;
}
class ArmsStore;
class CharachtersUIManagerOverUI;
class ConditionStore;
class PackageUI;

/// The store: the player's balances, and four tabs of which one is open.
class StoreUI : public GlobalGenericClass {
public:
    Handle<ui::Text> GoldTxt;
    /// The diamonds.
    Handle<ui::Text> CoinTxt;
    Handle<ui::Button> CloseButton;

    /// The tabs' contents, buttons and marks. The "boots" are the timed items.
    Handle<ArmsStore> ArmsUI;
    Handle<strivane::PackageUI> PackageUI;
    Handle<CharachtersUIManagerOverUI> CharacterUI;
    Handle<ConditionStore> ConditionUI;
    Handle<ui::Button> PowerButton, PackageButton, CharacterButton, BootsButton;
    Handle<Object> PowerImage, PackageImage, CharacterImage, BootsImage;

    Picture GoldSprite;
    Picture DiamondSprite;

    /// Opens on the powers.
    void Show() override;

    // Each opens its tab, with the button sound.

    void Power() const;
    void Package() const;
    void Character() const;
    void Boots() const;

    void DisablePanels() const;
    void RefrashBalancUI() const;
    const Picture& SpriteOf(Enums::VirtualCurrency currency) const;

    void OnStart() override;

    STRIVANE_FIELDS(StoreUI, GoldTxt, CoinTxt, CloseButton, ArmsUI, PackageUI, CharacterUI, ConditionUI, PowerButton,
                    PackageButton, CharacterButton, BootsButton, PowerImage, PackageImage, CharacterImage, BootsImage,
                    GoldSprite, DiamondSprite)

private:
    void OpenTab(Object& mark, const Component& content) const;
};

} // namespace strivane
