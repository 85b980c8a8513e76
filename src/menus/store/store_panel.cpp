/*
 * Switches the store between its four tabs and shows the player's balances. The tab buttons all
 * end in `OpenTab`, which closes everything before it opens one mark with its content. The
 * balances are redrawn on each switch and whenever the economy reports a purchase.
 */
#include "menus/store/store_panel.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "economy/economy_script.h"
#include "menus/store/character_shop.h"
#include "menus/store/item_tiles.h"
#include "menus/store/packages.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace strivane {

void StoreUI::OnStart() {
    HideOnTap(CloseButton);
    PowerButton->clicked.Add(this, [this] { Power(); });
    PackageButton->clicked.Add(this, [this] { Package(); });
    CharacterButton->clicked.Add(this, [this] { Character(); });
    BootsButton->clicked.Add(this, [this] { Boots(); });
    EconomyScript::instance->InPurchased.Add(this, [this] { RefrashBalancUI(); });
}

// Each opening of the store starts on the powers, whichever tab was open before.
void StoreUI::Show() {
    GlobalGenericClass::Show();
    Power();
}

void StoreUI::Power() const {
    OpenTab(*PowerImage, *ArmsUI);
}

void StoreUI::Package() const {
    OpenTab(*PackageImage, *PackageUI);
    // Comes after `OpenTab`, so that the list slides in on a tab that is already active.
    PackageUI->Animation->Animation();
}

void StoreUI::Character() const {
    OpenTab(*CharacterImage, *CharacterUI);
}

void StoreUI::Boots() const {
    OpenTab(*BootsImage, *ConditionUI);
}

void StoreUI::OpenTab(Object& mark, const Component& content) const {
    SoundManager::PlayButtonSound();
    // Must precede the two activations, or it would close the tab being opened. Tapping the open
    // tab turns its content off and on again, which also refreshes its tiles.
    DisablePanels();
    mark.SetActive(true);
    content.GetObject().SetActive(true);
}

void StoreUI::DisablePanels() const {
    // A new tab needs its mark in this list and its content in the one below, or it would stay
    // visible beside the others.
    for (const Handle<Object> mark : {PowerImage, PackageImage, CharacterImage, BootsImage}) {
        mark->SetActive(false);
    }
    const Handle<Component> contents[] = {ArmsUI, PackageUI, CharacterUI, ConditionUI};
    for (const Handle<Component> content : contents) {
        content->GetObject().SetActive(false);
    }
    RefrashBalancUI();
}

void StoreUI::RefrashBalancUI() const {
    GoldTxt->SetText(std::to_string(GameManager::Player.Gold));
    CoinTxt->SetText(std::to_string(GameManager::Player.Diamond));
}

const Picture& StoreUI::SpriteOf(Enums::VirtualCurrency currency) const {
    // Any currency other than gold gets the diamond picture.
    return currency == Enums::VirtualCurrency::Gold ? GoldSprite : DiamondSprite;
}

} // namespace strivane
