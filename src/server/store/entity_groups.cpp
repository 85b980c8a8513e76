/*
 * Keeps groups in one table and the players tied to them in another, where a standing says whether
 * a player is invited, has applied or is a member. Joining takes two steps: one side proposes and
 * the other admits, and the standing in between records whose consent is still missing. Checks
 * throw instead of returning a result, so the writes after them run only once they have passed.
 */
#include "server/store/entity_groups.h"

#include "server/refusal.h"

namespace strivane::server {
namespace {

// Bytes, not characters: a name of two-byte letters has room for 50. The refusal spells the number
// out, so the two must change together.
constexpr std::size_t kMaxNameBytes = 100;
constexpr int kMaxOwnedGroups = 20;
/// Counting those invited and those applying.
constexpr int kMaxMembers = 100;

// Stored as written in the standing column; the third value, 'member', stands in the SQL itself.
constexpr std::string_view kInvited = "invited";
constexpr std::string_view kApplied = "applied";

void RequireSelf(const std::string& caller, const EntityKey& entity) {
    RequireAllowed(entity.Id == caller, "Only that player may do this.");
}

EntityKey GroupKey(std::string id) {
    return {std::move(id), std::string(kGroupEntityType)};
}

} // namespace

MembershipResult EntityGroups::Answer(const std::string& caller, const ListMembershipRequest& request) {
    RequireSelf(caller, request.Entity);
    MembershipResult result;
    for (auto& [id, name] : _database.Rows<std::string, std::string>(
             "SELECT id, name FROM group_members JOIN entity_groups ON id = entity_group"
             " WHERE player = ? AND standing = 'member' ORDER BY name",
             caller)) {
        result.Groups.push_back({GroupKey(id), name});
    }
    return result;
}

GroupInfo EntityGroups::Answer(const std::string& caller, const CreateGroupRequest& request) {
    const std::string& name = request.GroupName;
    RequireValid(!name.empty() && name.size() <= kMaxNameBytes, "A GroupName has 1 to 100 bytes.");
    RequireRoom(_database.Value<int>("SELECT count(*) FROM entity_groups WHERE owner = ?", caller) < kMaxOwnedGroups,
                "A player owns at most 20 groups.");
    const std::string id = NewId();
    _database.Transaction([&] {
        // A row that clashes with a unique one is skipped, not raised as an error, so zero changes
        // is read as a taken name. The throw also rolls the transaction back.
        if (_database.Execute("INSERT OR IGNORE INTO entity_groups VALUES (?, ?, ?)", id, name, caller) == 0) {
            throw Refusal(Status::Conflict, "NameNotAvailable", "Another group has this name.");
        }
        _database.Execute("INSERT INTO group_members VALUES (?, ?, 'member')", id, caller);
    });
    return {GroupKey(id), name};
}

Done EntityGroups::Answer(const std::string& caller, const DeleteGroupRequest& request) {
    RequireOwner(caller, request.Group);
    _database.Execute("DELETE FROM entity_groups WHERE id = ?", request.Group.Id);
    return {};
}

Done EntityGroups::Answer(const std::string& caller, const InviteToGroupRequest& request) {
    RequireOwner(caller, request.Group);
    // Called for its refusal of an unknown player; the profile is not used.
    _accounts.Require(request.Entity.Id);
    Propose(request, kInvited);
    return {};
}

Done EntityGroups::Answer(const std::string& caller, const AcceptGroupInvitationRequest& request) {
    RequireSelf(caller, request.Entity);
    Admit(request, kInvited);
    return {};
}

Done EntityGroups::Answer(const std::string& caller, const ApplyToGroupRequest& request) {
    RequireSelf(caller, request.Entity);
    // Called for its refusal of an unknown group; an applicant need not be the owner.
    OwnerOf(request.Group);
    Propose(request, kApplied);
    return {};
}

Done EntityGroups::Answer(const std::string& caller, const AcceptGroupApplicationRequest& request) {
    RequireOwner(caller, request.Group);
    Admit(request, kApplied);
    return {};
}

GroupMembersResult EntityGroups::Answer(const std::string& caller, const ListGroupMembersRequest& request) {
    const std::string owner = OwnerOf(request.Group);
    GroupRole admins{"admins"};
    GroupRole members{"members"};
    bool isMember = false;
    for (const auto& [player] : _database.Rows<std::string>(
             "SELECT player FROM group_members WHERE entity_group = ? AND standing = 'member' ORDER BY rowid",
             request.Group.Id)) {
        const std::string lineage(kAccountLineage);
        GroupRole& role = player == owner ? admins : members;
        role.Members.push_back({{player, std::string(kPlayerEntityType)}, {{lineage, {player, lineage}}}});
        isMember |= player == caller;
    }
    // The query leaves out pending players, so someone who is merely invited is refused here too.
    RequireAllowed(isMember, "Only members may see who is in a group.");
    return {{admins, members}};
}

std::string EntityGroups::OwnerOf(const EntityKey& group) {
    const auto owner = _database.Value<std::string>("SELECT owner FROM entity_groups WHERE id = ?", group.Id);
    if (!owner) {
        throw Refusal(Status::NotFound, "GroupNotFound", "There is no such group.");
    }
    return *owner;
}

void EntityGroups::RequireOwner(const std::string& caller, const EntityKey& group) {
    RequireAllowed(OwnerOf(group) == caller, "Only the group's owner may do this.");
}

// Rows of any standing count: the 100th fits while there are 99. A later proposal replaces an
// earlier one, so an invited player who then applies becomes 'applied' and waits for the owner. A
// member's row stays as it is, and the call still succeeds.
void EntityGroups::Propose(const GroupStep& step, std::string_view standing) {
    RequireRoom(_database.Value<int>("SELECT count(*) FROM group_members WHERE entity_group = ?", step.Group.Id) <
                    kMaxMembers,
                "A group holds 100 players.");
    _database.Execute("INSERT INTO group_members VALUES (?1, ?2, ?3)"
                      " ON CONFLICT DO UPDATE SET standing = ?3 WHERE standing != 'member'",
                      step.Group.Id, step.Entity.Id, standing);
}

// The standing must match, or a player who applied could let himself in by accepting an invitation
// that was never made: his row says 'applied', the update looks for 'invited', changes nothing and
// is refused.
void EntityGroups::Admit(const GroupStep& step, std::string_view standing) {
    if (_database.Execute(
            "UPDATE group_members SET standing = 'member' WHERE entity_group = ? AND player = ? AND standing = ?",
            step.Group.Id, step.Entity.Id, standing) == 0) {
        throw Refusal(Status::NotFound, "NothingToAccept", "There is no such invitation or application.");
    }
}

} // namespace strivane::server
