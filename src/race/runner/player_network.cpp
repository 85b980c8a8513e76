#include "race/runner/player_network.h"

#include "platform/physics/collider.h"
#include "platform/services/multiplayer.h"
#include "platform/services/network_view.h"
#include "race/hazards/speed_zone.h"
#include "race/runner/player_control.h"

namespace strivane {
namespace {

/// After this long without news the copy comes to rest.
constexpr float kLongestGuess = 0.5f;

} // namespace

float PlayerNetwork::LongestTrail(float topSpeed) {
    const float fastest = topSpeed * std::max(ControlPlayerSpeed::kBoostRate, PlayerControl::kTurboSpeed);
    return fastest * (kLongestStall + Multiplayer::kTick + 1 / _lagFixSmooth);
}

void PlayerNetwork::OnCreated() {
    _pc = GetObject().Require<PlayerControl>();
    _netPlayerPosition = GetObject().Position();
    _pc->PV->Observe(this, &PlayerNetwork::WriteState, &PlayerNetwork::ReadState);
}

std::tuple<Vec3, Vec3> PlayerNetwork::WriteState() const {
    return {GetObject().Position(), _pc->MoveVector};
}

void PlayerNetwork::ReadState(Vec3 position, Vec3 motion) {
    _netPlayerPosition = position;
    _netMoveVector = motion;
    _silence = 0;
}

void PlayerNetwork::OnFixedStep() {
    if (_pc->PV->IsMine()) {
        return;
    }
    if (_silence > kLongestGuess) {
        _netMoveVector = {};
    }
    _pc->CharacterControllerComp->Move(_netMoveVector * Clock::kFixedStep);
    // The position that pulls must run on too. Pulled by a standing one, the copy would settle a metre ahead of its
    // owner, and take races that the owner has lost.
    const Vec3 owner = _netPlayerPosition + kForward * (_netMoveVector.z * _silence);
    GetObject().SetPosition(Lerp(GetObject().Position(), owner, Clock::kFixedStep * _lagFixSmooth));
    _silence += Clock::kFixedStep;
}

} // namespace strivane
