#pragma once

#include "platform/scene/component.h"
#include "platform/services/match_client.h"
#include "platform/services/network_values.h"

#include <map>

namespace strivane {

/// Whose remote calls a receiver takes.
enum class Callers { Owner, MasterClient, Anyone };

/// Makes its object a networked one: the same object on every phone of the room, with remote calls by name and a
/// stream of state from its owner. It is networked when Multiplayer::Instantiate made it or when it has a `sceneId`;
/// otherwise, and outside a room, calls reach this phone alone.
///
///     view.Accept("RPC_Hit", Callers::Owner, this, &Runner::RPC_Hit, [](bool, float time) { return time >= 0; });
///     view.Observe(this, &Runner::WriteState, &Runner::ReadState);
///     view.Call("RPC_Hit", RpcTarget::AllBuffered, true, 1.5f);
///
/// Values are bool, int, float, std::string and Vec3. Whatever arrives is dropped and logged unless its name, its
/// sender, and the count and types of its values are right, and its floats finite and within kLargestNetworkFloat.
class NetworkView final : public Component {
public:
    /// For an object that is part of a scene: a number from 1, unique among such objects. The master client owns it.
    int sceneId = 0;
    STRIVANE_FIELDS(NetworkView, sceneId)

    /// Whether this phone owns it. One that is not networked is owned here.
    bool IsMine() const;
    /// Null when it is not networked, or once the owner or this phone has left the room.
    const RoomPlayer* OwnerPlayer() const;

    /// Runs the receiver of that name on the target's copies; on this phone, if it is a target, within the call.
    template <NetworkValue... Args>
    void Call(std::string_view name, RpcTarget target, const Args&... arguments) {
        Dispatch(name, target, {wire::match::Value(ToWire(arguments))...});
    }

    /// Makes the method the receiver of that name for as long as `receiver` lives; do it in OnCreated. A parameter of
    /// type RoomPlayer takes no value but is given the sender. A call is dropped when `isValid` refuses its arguments.
    template <class T, class... Args>
    void Accept(std::string name, Callers callers, T* receiver, void (T::*method)(Args...),
                std::type_identity_t<std::function<bool(Args...)>> isValid = {}) {
        _receivers[std::move(name)] = {receiver, callers, Bind(receiver, method, std::move(isValid))};
    }

    /// Adds to the state stream, which is unreliable and runs while the object is active. At each network tick the
    /// owner's phone calls `write`, and the others call `read` with its values. Every phone must add the same
    /// observers in the same order.
    template <class T, NetworkValue... Values, class... Args>
    void Observe(T* observer, std::tuple<Values...> (T::*write)() const, void (T::*read)(Args...),
                 std::type_identity_t<std::function<bool(Args...)>> isValid = {}) {
        static_assert(std::same_as<std::tuple<Values...>, std::tuple<std::decay_t<Args>...>>);
        const auto append = [observer, write](std::vector<wire::match::Value>& values) {
            std::apply([&](const Values&... each) { (values.emplace_back(ToWire(each)), ...); }, (observer->*write)());
        };
        _observers.push_back({observer, append, Bind(observer, read, std::move(isValid))});
    }

private:
    friend class Multiplayer;

    using Arguments = std::span<const wire::match::Value>;
    /// Reads a method's arguments. Returns the call, ready to be made, or nothing when they are refused.
    using Binding = std::function<std::function<void()>(ArgumentReader&)>;

    struct Receiver {
        Owner owner;
        Callers callers = Callers::Owner;
        Binding bind;
    };

    struct Observer {
        Owner owner;
        std::function<void(std::vector<wire::match::Value>&)> write;
        Binding bind;
    };

    template <class T, class... Args>
    static Binding Bind(T* target, void (T::*method)(Args...), std::function<bool(Args...)> isValid) {
        return [=](ArgumentReader& reader) -> std::function<void()> {
            std::tuple<std::decay_t<Args>...> arguments;
            if (!reader.ReadAll(arguments) || (isValid && !std::apply(isValid, arguments))) {
                return nullptr;
            }
            return [=] { std::apply([&](const auto&... each) { (target->*method)(each...); }, arguments); };
        };
    }

    void OnLoaded() override;

    void Dispatch(std::string_view name, RpcTarget target, const std::vector<wire::match::Value>& arguments);
    bool Admits(Callers callers, const RoomPlayer& sender) const;
    void RunCall(std::string_view name, Arguments arguments, const RoomPlayer& sender);
    std::vector<wire::match::Value> WriteState();
    void ReadState(Arguments values, const RoomPlayer& sender);

    std::optional<wire::match::ViewId> _id;
    bool _mine = true;
    std::map<std::string, Receiver, std::less<>> _receivers;
    std::vector<Observer> _observers;
};

} // namespace strivane
