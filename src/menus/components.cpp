/*
 * Enters the component types of the menus into the registry it is given, in groups that roughly
 * follow the screens. Decorations and friend screens are added by functions of their own, so their
 * types are not named here. The includes supply the classes that Add takes as template arguments,
 * which is why a new entry in a list also needs its header above.
 */
#include "menus/components.h"

#include "core/panels/message_ui.h"
#include "economy/reward_popup.h"
#include "economy/reward_preview.h"
#include "menus/account_choice.h"
#include "menus/animation_messages.h"
#include "menus/daily/gift_calendar.h"
#include "menus/daily/gift_card.h"
#include "menus/daily/ladder_cards.h"
#include "menus/daily/ladder_panel.h"
#include "menus/decorations/components.h"
#include "menus/friends/components.h"
#include "menus/header_ui.h"
#include "menus/league/group_table.h"
#include "menus/league/league_row.h"
#include "menus/league/league_screen.h"
#include "menus/loadout/loadout_panel.h"
#include "menus/loadout/power_tile.h"
#include "menus/loadout/slots.h"
#include "menus/main_ui.h"
#include "menus/plain_components.h"
#include "menus/profile_panel.h"
#include "menus/pulse.h"
#include "menus/settings_panel.h"
#include "menus/small_panels.h"
#include "menus/store/character_shop.h"
#include "menus/store/item_tiles.h"
#include "menus/store/packages.h"
#include "menus/store/store_panel.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace strivane {

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Add<MainUIScript, MainEndlessUIScript, HeaderUI, UserUI, flagsScripte, AnimationMessages>();
    RegisterDecorations(registry);
    RegisterFriendScreens(registry);
    registry.Add<BeforeStartOnlineUIScript, BeforeStartOnlineItemsScript, LegaUIScript>();
    // The ladder panel goes with its two kinds of card, to which its ListCard and ListPower hold
    // handles.
    registry.Add<DailyChallengeUI, DailyChallengeItemLevel, DailyChallengeItemPower>();
    // ScalebigbongScript belongs with the gift cards: DailyGiftItem::SetState requires one on the
    // card's own object.
    registry.Add<DailyGiftUIScript, DailyGiftItem, ScalebigbongScript>();
    // AccountUI is of use only together with AccountItemUI, since it does nothing but fill two of
    // them.
    registry.Add<SettingUI, SettingUIContainer, AccountUI, AccountItemUI>();
    registry.Add<StoreUI, ArmsStore, ConditionStore, ItemStore>();
    registry.Add<PackageUI, ItemPackageStore, AnimationScrollStoreScript>();
    registry.Add<CharachtersUIManagerOverUI, CharachtersUIManagerOverBtn, CharacterRotateMainScirpt>();
    registry.Add<PowerUI, PowerUIEmpty, PowerUISlotScript, SlotsPower, PowerUIItem, DragHandeler>();
    registry.Add<FollowUI, RateusUI, SelectLevelUI, GiftUIScript>();
    registry.Add<PublicUIScript, AfterRateUsUI, SaveBoredInFilesUI, MediationManager, PanelGames, BlankMenuComponent>();
}

} // namespace strivane
