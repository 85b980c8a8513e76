#pragma once

#include "platform/base/math.h"
#include "platform/services/match_client.h"

namespace strivane {

class NetworkView;
class Object;

/// The multiplayer service as the game uses it: the rooms of MatchClient, and the networked objects in them (see
/// NetworkView). Objects outlast the room and the player who made them; they only fall silent.
class Multiplayer final : public Service<Multiplayer>, public MatchClient {
public:
    /// The time between two sendings of state, in real seconds.
    static constexpr float kTick = 0.08f;

    /// Connects to the back end's match service, as the player who is logged in there.
    void Connect(std::string gameVersion, std::string nickname);

    /// Makes the template's objects here, at once, and on the other phones. Each NetworkView in it, active or not,
    /// belongs to the local player before any OnCreated runs. Throws a DataError as World::Instantiate does.
    Object& Instantiate(const std::string& path, const Vec3& position, const Quat& rotation = Quat());

    using TemplateFilter = std::function<bool(const std::string& path, const RoomPlayer& creator)>;
    /// Decides, while its owner lives, what other players may make here. Without a filter everything is refused.
    void AllowTemplates(Owner owner, TemplateFilter filter);

    /// Loads the scene on this phone. Whatever arrives meanwhile waits until the scene's objects exist.
    void LoadLevel(std::string scene);

    /// For the engine, late in each frame: sends the state of the local player's objects when a tick is due.
    void SendState();

private:
    friend class NetworkView;

    /// The template that is being made. Its views take their ids from here, one by one.
    struct Creation {
        wire::match::ViewId next;
        Handle<Object> root;
    };

    /// Called by each view as it is loaded.
    void Enrol(NetworkView& view);
    NetworkView* FindView(const wire::match::ViewId& id) const;
    Object& Make(const wire::match::Create& create);

    void OnRelayed(const wire::match::Call& call, const RoomPlayer& sender) override;
    void OnRelayed(const wire::match::Create& create, const RoomPlayer& sender) override;
    void OnRelayed(const wire::match::State& state, const RoomPlayer& sender) override;
    void OnRoomLeft() override;

    Owner _filterOwner;
    TemplateFilter _filter;
    std::vector<Handle<NetworkView>> _views;
    std::optional<Creation> _creation;
    std::uint32_t _created = 0;
    double _nextTick = 0;
};

} // namespace strivane
