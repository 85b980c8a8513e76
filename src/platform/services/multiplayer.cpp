/*
 * Ties the objects of the scene to the match room: it gives views their ids, makes templates for
 * the local player and for others, and passes calls and state between views and the room.
 * Instantiate and an arriving Create both go through Make, during which each loading view comes to
 * Enrol for its id; FindView later leads messages to that view. SendState gathers the local views'
 * values once per tick.
 */
#include "platform/services/multiplayer.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/services/back_end.h"
#include "platform/services/network_view.h"

#include <algorithm>

namespace strivane {

using namespace wire::match;

void Multiplayer::Connect(std::string gameVersion, std::string nickname) {
    const BackEnd& backEnd = BackEnd::Get();
    const LoginResult& login = backEnd.Login();
    MatchClient::Connect({backEnd.Host(), static_cast<std::uint16_t>(login.MatchPort), login.Ticket},
                         std::move(gameVersion), std::move(nickname));
}

Object& Multiplayer::Instantiate(const std::string& path, const Vec3& position, const Quat& rotation) {
    if (!IsInRoom()) {
        return World::Instantiate(path, {.position = position, .rotation = rotation});
    }
    // The first serial in a room is 1, as the counter starts at 0 and is raised before use. Make
    // works from the very message that is sent, so the rotation passes through Euler angles here
    // too.
    const Create create{LocalPlayer()->actor, ++_created, path, ToWire(position), ToWire(ToEuler(rotation))};
    // Sent first, so that it precedes any call that the new object's hooks make.
    Relay(create);
    return Make(create);
}

Object& Multiplayer::Make(const Create& create) {
    // Open only while the template is being made, and cleared on both ways out; left behind, it
    // could give its ids to a view loaded later.
    _creation = Creation{.next = {create.sender, create.serial, 0}};
    try {
        Object& made = World::Instantiate(
            create.path, {.position = FromWire(create.position), .rotation = FromEuler(FromWire(create.rotation))});
        _creation.reset();
        return made;
    } catch (...) {
        _creation.reset();
        throw;
    }
}

void Multiplayer::AllowTemplates(Owner owner, TemplateFilter filter) {
    _filterOwner = owner;
    _filter = std::move(filter);
}

void Multiplayer::LoadLevel(std::string scene) {
    World::LoadScene(std::move(scene));
    HoldMessages();
}

void Multiplayer::Enrol(NetworkView& view) {
    Object& root = view.GetObject().Root();
    if (view.sceneId > 0) {
        view._id = ViewId{.serial = static_cast<std::uint32_t>(view.sceneId)};
    } else if (_creation && (!_creation->root || _creation->root == root)) {
        _creation->root = root;
        view._id = _creation->next;
        view._mine = _creation->next.creator == LocalPlayer()->actor;
        ++_creation->next.part;
    } else {
        return;
    }
    std::erase_if(_views, [](const auto& known) { return !known; });
    _views.emplace_back(view);
}

NetworkView* Multiplayer::FindView(const ViewId& id) const {
    // The newest first: a scene's object may briefly live beside the one that it replaces.
    const auto found =
        std::find_if(_views.rbegin(), _views.rend(), [&](const auto& view) { return view && view->_id == id; });
    return found != _views.rend() ? found->Get() : nullptr;
}

void Multiplayer::SendState() {
    const double now = Clock::Now(TimeBase::Real);
    if (OtherPlayer() == nullptr || now + kTimeTolerance < _nextTick) {
        return;
    }
    // Keeps the beat across uneven frames, but does not make up for a stall.
    _nextTick = std::max(_nextTick, now - kTick / 2) + kTick;

    State state;
    // Walks a copy of the list, because WriteState runs the observers' code, and a view that
    // enrols meanwhile would invalidate the iteration.
    for (const Handle<NetworkView>& view : std::vector(_views)) {
        if (view && view->IsLive() && view->IsMine()) {
            if (std::vector<Value> values = view->WriteState(); !values.empty()) {
                state.views.push_back({*view->_id, std::move(values)});
            }
        }
    }
    if (!state.views.empty()) {
        Relay(state);
    }
}

void Multiplayer::OnRelayed(const Call& call, const RoomPlayer& sender) {
    if (NetworkView* view = FindView(call.view)) {
        view->RunCall(call.name, call.arguments, sender);
    } else {
        LogInfo("match: dropped the call {} of player {}: its object is not here", call.name, sender.actor);
    }
}

void Multiplayer::OnRelayed(const Create& create, const RoomPlayer& sender) {
    // Part 0 is the first view of a template, so finding it here means that this creation has
    // already been carried out.
    const bool sound =
        IsSound(create.position) && IsSound(create.rotation) && FindView({create.sender, create.serial, 0}) == nullptr;
    if (!sound || !_filterOwner || !_filter(create.path, sender)) {
        LogWarning("match: refused to create {} for player {}", create.path, sender.actor);
        return;
    }
    // A template that cannot be made costs only this object; exceptions other than DataError go on
    // to the caller of Poll.
    try {
        Make(create);
    } catch (const DataError& error) {
        LogWarning("match: cannot create {} for player {}: {}", create.path, sender.actor, error.what());
    }
}

void Multiplayer::OnRelayed(const State& state, const RoomPlayer& sender) {
    for (const ViewState& entry : state.views) {
        if (NetworkView* view = FindView(entry.view); view != nullptr && view->IsLive()) {
            view->ReadState(entry.values, sender);
        }
    }
}

void Multiplayer::OnRoomLeft() {
    // The next room gives out the same ids again.
    for (const Handle<NetworkView>& view : _views) {
        // Scene views keep their ids, which come from sceneId and not from the room. The others
        // lose theirs but keep _mine, so the local player's objects stay his outside the room.
        if (view && view->sceneId <= 0) {
            view->_id.reset();
        }
    }
    std::erase_if(_views, [](const auto& view) { return !view || !view->_id; });
    _creation.reset();
    _created = 0;
}

} // namespace strivane
