/*
 * Gives every kind of request its own overload of Answer, so the request's type alone picks the
 * operation. No group is held in memory: each call goes to the database, and so must come from the
 * connection's own thread. The caller's id is compared as given and has to be proven beforehand.
 */
#pragma once

#include "server/store/accounts.h"
#include "wire/entity_groups.h"

namespace strivane::server {

/// Named groups of players. Each operation is done for `caller`, and throws a Refusal when that player may not.
class EntityGroups {
public:
    EntityGroups(Database& database, Accounts& accounts) : _database(database), _accounts(accounts) {}

    MembershipResult Answer(const std::string& caller, const ListMembershipRequest& request);
    GroupInfo Answer(const std::string& caller, const CreateGroupRequest& request);
    Done Answer(const std::string& caller, const DeleteGroupRequest& request);
    Done Answer(const std::string& caller, const InviteToGroupRequest& request);
    Done Answer(const std::string& caller, const AcceptGroupInvitationRequest& request);
    Done Answer(const std::string& caller, const ApplyToGroupRequest& request);
    Done Answer(const std::string& caller, const AcceptGroupApplicationRequest& request);
    GroupMembersResult Answer(const std::string& caller, const ListGroupMembersRequest& request);

private:
    std::string OwnerOf(const EntityKey& group);
    void RequireOwner(const std::string& caller, const EntityKey& group);
    void Propose(const GroupStep& step, std::string_view standing);
    void Admit(const GroupStep& step, std::string_view standing);

    // Both are borrowed, and must outlive this object.
    Database& _database;
    Accounts& _accounts;
};

} // namespace strivane::server
