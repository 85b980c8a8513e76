/*
 * Carries remote calls and streamed state between a view and its copies on other phones. Dispatch
 * sends a call to the room, runs it here, or both; RunCall checks name, caller and arguments
 * before the receiver runs. WriteState and ReadState pass values without names, so the observers
 * must stand in the same order on both sides.
 */
#include "platform/services/network_view.h"

#include "platform/base/log.h"
#include "platform/services/multiplayer.h"

namespace strivane {

void NetworkView::OnLoaded() {
    Multiplayer::Get().Enrol(*this);
}

bool NetworkView::IsMine() const {
    const Multiplayer& multiplayer = Multiplayer::Get();
    // In a room, a scene view follows the master client, and so changes hands when that player
    // leaves. Outside a room, and for template views anywhere, _mine decides.
    return sceneId > 0 && multiplayer.IsInRoom() ? multiplayer.IsMasterClient() : _mine;
}

const RoomPlayer* NetworkView::OwnerPlayer() const {
    if (!_id) {
        return nullptr;
    }
    return sceneId > 0 ? Multiplayer::Get().MasterClient() : Multiplayer::Get().FindPlayer(_id->creator);
}

void NetworkView::Dispatch(std::string_view name, RpcTarget target, const std::vector<wire::match::Value>& arguments) {
    Multiplayer& multiplayer = Multiplayer::Get();
    const bool networked = _id && multiplayer.IsInRoom();
    // A call to the master client is either sent or run here, never both: the master runs it
    // directly, another player in the room only sends it. Without a room or an id it runs here.
    const bool forAnotherMaster = target == RpcTarget::MasterClient && networked && !multiplayer.IsMasterClient();

    // Sent first, so that it precedes any call that its receiver makes here.
    if (networked && (target != RpcTarget::MasterClient || forAnotherMaster)) {
        multiplayer.Relay(wire::match::Call{0, target, *_id, std::string(name), arguments});
    }
    if (target != RpcTarget::Others && !forAnotherMaster) {
        RunCall(name, arguments, multiplayer.IsInRoom() ? *multiplayer.LocalPlayer() : RoomPlayer{});
    }
}

bool NetworkView::Admits(Callers callers, const RoomPlayer& sender) const {
    const Multiplayer& multiplayer = Multiplayer::Get();
    if (callers == Callers::Anyone) {
        return true;
    }
    // With no room or id to compare by, only the local player is admitted: in the master client's
    // place without further question, as owner only if the view is his.
    if (!_id || !multiplayer.IsInRoom()) {
        return multiplayer.IsLocal(sender) && (callers == Callers::MasterClient || IsMine());
    }
    const RoomPlayer* entitled = callers == Callers::Owner ? OwnerPlayer() : multiplayer.MasterClient();
    return entitled != nullptr && entitled->actor == sender.actor;
}

void NetworkView::RunCall(std::string_view name, Arguments arguments, const RoomPlayer& sender) {
    const auto drop = [&](std::string_view why) {
        LogWarning("match: dropped the call {} of player {} on {}: {}", name, sender.actor, GetObject().Name(), why);
    };

    const auto receiver = _receivers.find(name);
    // A receiver whose owner is gone counts as unknown, so its function is not run.
    if (receiver == _receivers.end() || !receiver->second.owner) {
        return drop("unknown call");
    }
    if (!Admits(receiver->second.callers, sender)) {
        return drop("not theirs to make");
    }
    ArgumentReader reader(arguments, sender);
    // Binding only reads the arguments; the receiver runs at the end, once nothing is left over.
    // Two ints sent to a receiver of one int are dropped, not cut short.
    const std::function<void()> call = receiver->second.bind(reader);
    if (!call || !reader.IsSpent()) {
        return drop("bad arguments");
    }
    call();
}

std::vector<wire::match::Value> NetworkView::WriteState() {
    std::vector<wire::match::Value> values;
    for (const Observer& observer : _observers) {
        if (observer.owner) {
            observer.write(values);
        }
    }
    return values;
}

void NetworkView::ReadState(Arguments values, const RoomPlayer& sender) {
    // All of a tick is checked before any of it is applied.
    bool sound = Admits(Callers::Owner, sender);
    ArgumentReader reader(values, sender);
    std::vector<std::function<void()>> reads;
    for (const Observer& observer : _observers) {
        if (sound && observer.owner) {
            // The observers share one reader, each going on where the last one stopped. If two of
            // them read one and two values, a tick of three is applied, while one of two or four
            // is dropped whole. The first that fails ends the reading.
            sound = reads.emplace_back(observer.bind(reader)) != nullptr;
        }
    }
    // A copy that has no observers yet is still being set up.
    if (!sound || (!reads.empty() && !reader.IsSpent())) {
        LogWarning("match: dropped bad state of player {} for {}", sender.actor, GetObject().Name());
        return;
    }
    for (const auto& read : reads) {
        read();
    }
}

} // namespace strivane
