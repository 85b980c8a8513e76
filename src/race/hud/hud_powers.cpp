/*
 * Opens and closes the list of powers and fires the one that is tapped. Each toggle works out the
 * offer afresh, settles ShowPunshes, and then sets the icon, the buttons and the empty notice from
 * these two. PowerButtons is the one table that ties a power to its button, for binding and for
 * showing alike.
 */
#include "core/game_manager.h"
#include "core/widgets/taps.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "race/hud/race_hud.h"
#include "race/race_manager.h"
#include "race/runner/player_control.h"

#include <algorithm>

namespace strivane {
namespace {

using Enums::PunchType;

constexpr std::ptrdiff_t kPowersInAMatch = 3;

std::vector<PunchType> DailyPowers() {
    std::vector<PunchType> powers;
    for (const API::ArmsPlayer& arm : PlayerControl_Manager::Instance->DailyLevel.Arms_Player) {
        // A name that parses to no item counts as None and still adds an entry, so the result is
        // as long as the day's list.
        powers.push_back(KovatrimCore::PowerOf(ParseEnum<Enums::TypeItem>(arm.Name).value_or(Enums::TypeItem::None)));
    }
    return powers;
}

} // namespace

std::array<InGameOnlineUIScript::PowerButton, 6> InGameOnlineUIScript::PowerButtons() const {
    return {{{PunchType::Drone, btnFireSky},
             {PunchType::Turbo, btnSpeed},
             {PunchType::Shield, btnShield},
             {PunchType::Shadow, btnShoot},
             {PunchType::Trap, btnTrip},
             {PunchType::Invisible, btnInvisble}}};
}

void InGameOnlineUIScript::BindPowers() {
    OnTap(btnPower, this, [this] { TogglePowerList(); });
    for (const PowerButton& entry : PowerButtons()) {
        // The power is captured by value, because the table that entry refers to is gone after the
        // loop.
        entry.button->clicked.Add(this, [this, power = entry.power] {
            if (PlayerPC) {
                PlayerPC->FirePower(power, true);
            }
            TogglePowerList();
        });
    }
}

void InGameOnlineUIScript::FindRunner() {
    // The runner may not exist yet when the HUD starts, so the search is repeated before each use
    // until it succeeds.
    if (!PlayerPC && GameManager::instance->PlayerGO) {
        PlayerPC = GameManager::instance->PlayerGO->Require<PlayerControl>();
    }
}

std::vector<PunchType> InGameOnlineUIScript::OfferedPowers() const {
    if (GameManager::instance->GameMode == Enums::GameMode::DailyEvent && !PlayerControl_Manager::IsTutorialRace()) {
        return DailyPowers();
    }
    if (!PlayerPC) {
        return {};
    }
    const std::vector<PunchType>& arms = PlayerPC->PlayerArms;
    // Five arms give the first three, two give both; the minimum keeps the end of the range inside
    // the vector.
    return {arms.begin(), arms.begin() + std::min(std::ssize(arms), kPowersInAMatch)};
}

void InGameOnlineUIScript::TogglePowerList() {
    FindRunner();
    const std::vector<PunchType> offered = OfferedPowers();
    // An open list can always be closed. Opening is refused only in a tutorial race with nothing
    // to offer; elsewhere an empty list opens and shows NoPowers.
    ShowPunshes = !ShowPunshes && !(offered.empty() && PlayerControl_Manager::IsTutorialRace());
    PowerImage->picture = ShowPunshes ? PowerOnSprite : PowerOffSprite;
    for (const auto& [power, button] : PowerButtons()) {
        button->GetObject().SetActive(ShowPunshes && std::ranges::find(offered, power) != offered.end());
    }
    NoPowers->SetActive(ShowPunshes && offered.empty());
}

} // namespace strivane
