/*
 * Sends group requests to the back end and folds the successful replies into `EntityGroupPairs`
 * and `GroupNameById`. Both change only when a reply arrives, so they show what has been heard so
 * far and not what has been asked for. Failed requests go to one shared handler, which logs them
 * and leaves that state alone. The keys are built from the login's own entity, so
 * `KovatrimAPIServer::instance` has to be set before a key is made.
 */
#include "backend/entity_groups.h"

#include "backend/api_server.h"
#include "platform/base/log.h"
#include "platform/services/back_end.h"

namespace strivane {
namespace {

/// Sends the two requests by which a player joins a group, the second once the first has succeeded.
template <class Ask, class Accept>
void Join(Owner owner, const GroupStep& step, std::function<void()> joined) {
    // `joined` waits for the second reply, so a join that stops halfway leaves the caller's
    // records untouched.
    const auto onAccepted = [step, joined = std::move(joined)](const Done&) {
        LogInfo("Entity Added to Group: {} to {}", step.Entity.Id, step.Group.Id);
        joined();
    };
    // Captures by copy, because Join has returned by the time the first reply starts the second
    // request.
    const auto accept = [=](const Done&) {
        BackEnd::Get().Send(owner, Accept{step}, onAccepted, KovatrimAPIGroups::OnSharedError);
    };
    BackEnd::Get().Send(owner, Ask{step}, accept, KovatrimAPIGroups::OnSharedError);
}

void LogMembers(const GroupMembersResult& result) {
    for (const GroupRole& role : result.Roles) {
        for (const GroupMember& member : role.Members) {
            // The account's id is what gets logged, so a member whose lineage has no account is
            // passed over.
            if (const auto account = member.Lineage.find(kAccountLineage); account != member.Lineage.end()) {
                LogInfo("{}", account->second.Id);
            }
        }
    }
}

} // namespace

EntityKey KovatrimAPIGroups::EntityKeyMaker(std::string Id, bool bySalf) {
    const EntityKey& own = KovatrimAPIServer::instance->Playerid.Entity;
    if (bySalf) {
        return own;
    }
    return {std::move(Id), own.Type};
}

void KovatrimAPIGroups::ListGroups(const EntityKey& entityKey) {
    const auto onList = [this, entityKey](const MembershipResult& result) {
        for (const GroupInfo& group : result.Groups) {
            // A repeated listing overwrites the name, which may have changed, while `emplace`
            // ignores a pair that is there already. Groups absent from the reply are not removed
            // here.
            GroupNameById[group.Group.Id] = group.GroupName;
            EntityGroupPairs.emplace(entityKey.Id, group.Group.Id);
        }
    };
    BackEnd::Get().Send(this, ListMembershipRequest{entityKey}, onList, OnSharedError);
}

void KovatrimAPIGroups::CreateGroup(std::string groupName, std::string_view /*Id*/) {
    // The owner's key is copied when the request goes out, so the pair names the player who asked,
    // even if the login has changed before the reply.
    const auto onCreated = [this, owner = EntityKeyMaker("", true)](const GroupInfo& group) {
        LogInfo("Group Created: {} - {}", group.GroupName, group.Group.Id);
        EntityGroupPairs.emplace(owner.Id, group.Group.Id);
        GroupNameById[group.Group.Id] = group.GroupName;
    };
    BackEnd::Get().Send(this, CreateGroupRequest{std::move(groupName)}, onCreated, OnSharedError);
}

void KovatrimAPIGroups::DeleteGroup(const std::string& groupId) {
    const auto onDeleted = [this, groupId](const Done&) {
        LogInfo("Group Deleted: {}", groupId);
        // A group can be paired with several entities, since invitations add pairs for others.
        // With {A, 7}, {B, 7} and {A, 8}, deleting group 7 leaves {A, 8}.
        std::erase_if(EntityGroupPairs, [&](const auto& pair) { return pair.second == groupId; });
        GroupNameById.erase(groupId);
    };
    BackEnd::Get().Send(this, DeleteGroupRequest{EntityKeyMaker(groupId, false)}, onDeleted, OnSharedError);
}

void KovatrimAPIGroups::InviteToGroup(std::string groupId, const EntityKey& entityKey) {
    const GroupStep step{EntityKeyMaker(std::move(groupId), false), entityKey};
    // The pair is recorded for the invited entity, not for the player who invites, and only after
    // the acceptance has succeeded.
    Join<InviteToGroupRequest, AcceptGroupInvitationRequest>(
        this, step, [this, step] { EntityGroupPairs.emplace(step.Entity.Id, step.Group.Id); });
}

void KovatrimAPIGroups::ApplyToGroup(std::string groupId, const EntityKey& entityKey) {
    // Records nothing on success, unlike InviteToGroup; listing the groups of that entity
    // afterwards is what brings the pair in.
    Join<ApplyToGroupRequest, AcceptGroupApplicationRequest>(
        this, {EntityKeyMaker(std::move(groupId), false), entityKey}, [] {});
}

void KovatrimAPIGroups::DeleteGroupByName(std::string_view groupName) {
    for (const std::string& id : RefreshAndFind(groupName)) {
        DeleteGroup(id);
    }
}

void KovatrimAPIGroups::GetMemmborGroup(std::string_view groupName) {
    for (const std::string& id : RefreshAndFind(groupName)) {
        BackEnd::Get().Send(this, ListGroupMembersRequest{{id, std::string(kGroupEntityType)}}, LogMembers,
                            OnSharedError);
    }
}

std::vector<std::string> KovatrimAPIGroups::RefreshAndFind(std::string_view groupName) {
    GetListGroup();
    // Names need not be unique, so each id with this name is collected. The ids are copies, which
    // lets the callers go on while replies change the map.
    std::vector<std::string> ids;
    for (const auto& [id, name] : GroupNameById) {
        if (name == groupName) {
            ids.push_back(id);
        }
    }
    return ids;
}

void KovatrimAPIGroups::AddToGroup() {
    LogInfo("A player joins a group by an invitation or an application");
}

void KovatrimAPIGroups::OnSharedError(const BackEndError& error) {
    LogError("{}: {}", error.Error, error.Message);
}

void KovatrimAPIGroups::OnBackEndError(const BackEndError& error) {
    throw std::logic_error("not implemented: the handling of " + error.Error);
}

} // namespace strivane
