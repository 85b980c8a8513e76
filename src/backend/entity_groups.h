#pragma once

#include "platform/scene/component.h"
#include "wire/entity_groups.h"

#include <set>

namespace strivane {

/// A client of the back end's entity groups, which remembers what the replies tell it and logs the rest.
class KovatrimAPIGroups : public Component {
public:
    /// Each an entity's id and the id of a group that it is in.
    std::set<std::pair<std::string, std::string>> EntityGroupPairs;
    std::map<std::string, std::string> GroupNameById;
    std::map<std::string, std::string> GroupMembor;

    /// A key of the login's entity type, with the login's own id or the given one.
    static EntityKey EntityKeyMaker(std::string Id, bool bySalf);

    void GetListGroup() { ListGroups(EntityKeyMaker("", true)); }
    void ListGroups(const EntityKey& entityKey);
    /// The player owns it, whatever `Id` is.
    void CreateGroup(std::string groupName, std::string_view Id);
    void DeleteGroup(const std::string& groupId);
    void InviteToGroup(std::string groupId, const EntityKey& entityKey);
    void ApplyToGroup(std::string groupId, const EntityKey& entityKey);
    /// These two act on the groups that are known already; the list that they ask for serves the next call.
    void DeleteGroupByName(std::string_view groupName);
    void GetMemmborGroup(std::string_view groupName);
    static void AddToGroup();

    static void OnSharedError(const BackEndError& error);
    [[noreturn]] static void OnBackEndError(const BackEndError& error);

private:
    std::vector<std::string> RefreshAndFind(std::string_view groupName);
};

} // namespace strivane
