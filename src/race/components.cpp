/*
 * Hands the component types of the race to the registry in a single call. The types are template
 * arguments rather than names in strings, so each must be declared by one of the headers above,
 * and a type that is renamed or removed stops the build here instead of going unnoticed.
 */
#include "race/components.h"

#include "economy/reward_preview.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/cameras.h"
#include "race/finish/finish_line.h"
#include "race/finish/finish_screen.h"
#include "race/finish/result_card.h"
#include "race/finish/result_panel.h"
#include "race/hazards/bomb_manager.h"
#include "race/hazards/destroy_barrier.h"
#include "race/hazards/speed_zone.h"
#include "race/hazards/trap_generator.h"
#include "race/hazards/trap_setting.h"
#include "race/hud/endless_hud.h"
#include "race/hud/race_hud.h"
#include "race/hud/race_screens.h"
#include "race/powers/drone_script.h"
#include "race/powers/shadow_script.h"
#include "race/powers/streamers.h"
#include "race/race_manager.h"
#include "race/race_referee.h"
#include "race/road_manager.h"
#include "race/runner/bot_driver.h"
#include "race/runner/player_control.h"
#include "race/runner/player_network.h"
#include "race/runner/touch_control.h"
#include "race/scenery/lights.h"
#include "race/scenery/rock_game.h"
#include "race/scenery/trains.h"
#include "race/scenery/tram.h"

namespace strivane {

// The lists are written by hand: a new race component is not registered by this call until it is
// added to one of them and its header is included. They are grouped by area, from the race itself
// and its cameras through runners, hazards, powers, scenery and HUD to the finish.
void RegisterRaceComponents(ComponentRegistry& registry) {
    registry.Add<PlayerControl_Manager, RaceReferee, RoadManager, camera_monotring, CameraControler>();
    registry.Add<PlayerControl, PlayerNetwork, mobileControlTuch, AI_Controler>();
    registry.Add<TrapSetting, DestroyBarrier, ControlPlayerSpeed, BombManager, TrapGenerator>();
    registry.Add<DroneScript, DroneRocket, ShadowScript, PositionStreamer, AnimationStreamer>();
    registry.Add<FlashFrontLightScript, FlashLightBackCarScript, TramAnimation, TramPoint, moveTrain, Game>();
    registry.Add<ManagersUI, CountdownSounds, InGameOnlineUIScript, InGameEndLessUI>();
    registry.Add<FinishLineScript, FinishGameUIScript, ResultUIScript, ResultMatchUIScript>();
}

} // namespace strivane
