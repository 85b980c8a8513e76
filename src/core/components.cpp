/*
 * Registers the core's component types, from the game manager and start-up screens to panels and
 * small widgets, with the registry it is given.
 */
#include "core/components.h"

#include "backend/api_server.h"
#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "core/panels/main_scene_switch.h"
#include "core/panels/message_ui.h"
#include "core/panels/panel_animator.h"
#include "core/panels/panel_stack.h"
#include "core/registries.h"
#include "core/sound_manager.h"
#include "core/startup/initialize_game.h"
#include "core/startup/privacy_notice.h"
#include "core/startup/start_slider.h"
#include "core/widgets/small_widgets.h"
#include "localisation/language_manager.h"
#include "localisation/language_ui.h"
#include "platform/scene/component_registry.h"
#include "platform/services/push_service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {

// The types are template arguments, so each needs its header included above. A new core component
// has to be added to one of these lists before the registry can know it; the grouping into four
// calls is only for reading.
void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<GameManager, DataInitialize, SoundManager, ImageContainer, FlagsContry>();
    registry.Add<InitializeGame, AnimationSliderToStart, PrivacyPolicyUI, PushService>();
    registry.Add<GlobalGenericClass, ManagerUIs, MessageUI, InfoMessageUI, ClosePanels, AnimationControlerUIScript,
                 ManagerMainScript>();
    registry.Add<LoadingAnimation, LoadingRunningManager, OpenHyperlinks, ItemButtonBored, RacingManager>();
}

} // namespace strivane
