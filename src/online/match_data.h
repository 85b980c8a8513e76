#pragma once

#include "platform/scene/world.h"
#include "platform/services/match_client.h"

namespace strivane {

/// Tells the two phones of a match which character the other player runs with.
class SyncSceneDataPlayer : public Component {
public:
    std::string PlayerItemId;
    /// As the other phone sent it: it may name anything.
    std::string OpponentItemId;

    /// Sends the own character, if there is somebody to send it to.
    void GetCharacter() const;

    void OnCreated() override;
    void OnStart() override;

private:
    void RPC_PlayerCharacter(std::string id, RoomPlayer sender);
};

/// An icon and whether it is on. No match sends it.
struct SyncAdvancedDataPlayers {
    std::string NameIcon;
    bool Enable = false;
};

/// A move on a board of coloured buttons. No match sends it.
struct SyncDataPlayers {
    struct ListSouraound {
        int x = 0;
        int y = 0;
    };

    int ColoredButton = 0;
    int x = 0;
    int y = 0;
    std::vector<ListSouraound> Souraound;
    bool finish = false;
};

/// Names the template of a row in a list of rooms. No screen lists rooms.
class RoomLayoutGroup : public Component {
public:
    const TemplatePath& RoomListing() const { return roomListing; }

private:
    TemplatePath roomListing;

    STRIVANE_FIELDS(RoomLayoutGroup, roomListing)
};

} // namespace strivane
