#pragma once

#include "wire/backend.h"

// The back end's requests about entity groups. A group is found by its key's Id; the key's Type is not looked at.

namespace strivane {

inline constexpr std::string_view kPlayerEntityType = "player";
inline constexpr std::string_view kGroupEntityType = "group";
/// The entry of a member's lineage that names the account.
inline constexpr std::string_view kAccountLineage = "master_player_account";

struct GroupInfo {
    EntityKey Group;
    std::string GroupName;

    STRIVANE_FIELDS(GroupInfo, Group, GroupName)
};

struct MembershipResult {
    std::vector<GroupInfo> Groups;

    STRIVANE_FIELDS(MembershipResult, Groups)
};

struct ListMembershipRequest {
    static constexpr std::string_view kPath = "/client/groups/membership";
    using Reply = MembershipResult;

    EntityKey Entity;

    STRIVANE_FIELDS(ListMembershipRequest, Entity)
};

/// The caller owns the new group, and is its first member.
struct CreateGroupRequest {
    static constexpr std::string_view kPath = "/client/groups/create";
    using Reply = GroupInfo;

    std::string GroupName;

    STRIVANE_FIELDS(CreateGroupRequest, GroupName)
};

/// For the owner.
struct DeleteGroupRequest {
    static constexpr std::string_view kPath = "/client/groups/delete";
    using Reply = Done;

    EntityKey Group;

    STRIVANE_FIELDS(DeleteGroupRequest, Group)
};

/// A step of a player into a group. Joining takes the word of both the owner and the player, in either order.
struct GroupStep {
    using Reply = Done;

    EntityKey Group;
    EntityKey Entity;

    STRIVANE_FIELDS(GroupStep, Group, Entity)
};

/// For the owner.
struct InviteToGroupRequest : GroupStep {
    static constexpr std::string_view kPath = "/client/groups/invite";
    BOOST_DESCRIBE_CLASS(InviteToGroupRequest, (GroupStep), (), (), ())
};

/// For the invited player.
struct AcceptGroupInvitationRequest : GroupStep {
    static constexpr std::string_view kPath = "/client/groups/accept-invitation";
    BOOST_DESCRIBE_CLASS(AcceptGroupInvitationRequest, (GroupStep), (), (), ())
};

/// For the player who wants in.
struct ApplyToGroupRequest : GroupStep {
    static constexpr std::string_view kPath = "/client/groups/apply";
    BOOST_DESCRIBE_CLASS(ApplyToGroupRequest, (GroupStep), (), (), ())
};

/// For the owner.
struct AcceptGroupApplicationRequest : GroupStep {
    static constexpr std::string_view kPath = "/client/groups/accept-application";
    BOOST_DESCRIBE_CLASS(AcceptGroupApplicationRequest, (GroupStep), (), (), ())
};

struct GroupMember {
    EntityKey Key;
    std::map<std::string, EntityKey, std::less<>> Lineage;

    STRIVANE_FIELDS(GroupMember, Key, Lineage)
};

struct GroupRole {
    /// "admins" or "members".
    std::string RoleId;
    std::vector<GroupMember> Members;

    STRIVANE_FIELDS(GroupRole, RoleId, Members)
};

struct GroupMembersResult {
    std::vector<GroupRole> Roles;

    STRIVANE_FIELDS(GroupMembersResult, Roles)
};

/// For members.
struct ListGroupMembersRequest {
    static constexpr std::string_view kPath = "/client/groups/members";
    using Reply = GroupMembersResult;

    EntityKey Group;

    STRIVANE_FIELDS(ListGroupMembersRequest, Group)
};

} // namespace strivane
