// The pages under /client/, which take and give JSON.

#include "server/api/site.h"
#include "wire/json.h"

namespace strivane::server {
namespace {

// An empty body counts as an empty object, so a request without fields need not send one.
// RequireValid must stop a failed parse, because the line after it dereferences the result.
template <class Asked>
Asked ReadBody(const Request& request) {
    std::optional<Asked> asked = FromJson<Asked>(request.body.empty() ? std::string_view("{}") : request.body);
    RequireValid(asked.has_value(), "The body is not the JSON that this request takes.");
    return std::move(*asked);
}

void ReplaceAll(std::string& text, std::string_view mark, std::string_view value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

/// The server's address as this client has reached it.
std::string ReachedUrl(const Request& request) {
    constexpr std::size_t kLongestHost = 260;
    // Brackets and colons admit an IPv6 host with a port, such as [::1]:8080. A slash, space or
    // quote is refused, since the host becomes part of URLs handed to the client.
    constexpr const char* kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.:[]";
    const std::string& host = request.host;
    RequireValid(!host.empty() && host.size() <= kLongestHost && host.find_first_not_of(kAllowed) == std::string::npos,
                 "The Host header is not a host.");
    // The scheme is fixed; a server reached by any other needs publicUrl in its configuration.
    return "http://" + host;
}

} // namespace

// The request type settles the path, the shape of the body and the type of the reply, into which
// the answer's result is converted. The answer is captured by value, because the page outlives
// this call.
template <class Asked, class Answer>
void Site::AddOperation(Answer answer) {
    _pages.emplace(Asked::kPath, [answer](const Call& call) {
        const typename Asked::Reply reply = answer(call, ReadBody<Asked>(call.request));
        return Response{ToJson(reply), Response::kJson};
    });
}

template <class... Asked>
void Site::AddGroupOperations() {
    // The type of the request selects the overload of Answer, so one generic lambda serves the
    // whole list.
    const auto answer = [this](const Call& call, const auto& asked) { return _groups.Answer(call.player, asked); };
    (AddOperation<Asked>(answer), ...);
}

// The handlers capture this site by pointer, so it must stay where it is for as long as its pages
// are served.
void Site::AddBackEnd() {
    AddOperation<TimeRequest>([this](const Call&, const auto&) { return TimeResult{FormatDateTime(_clock.Now())}; });
    AddOperation<CombinedInfoRequest>([this](const Call& call, const auto& asked) { return Combine(call, asked); });
    AddOperation<TitleDataRequest>(
        [this](const Call& call, const auto&) { return TitleDataResult{TitleData(call.request)}; });
    AddOperation<StoreRequest>([this](const Call&, const auto& asked) { return FindStore(asked); });

    AddOperation<GetUserDataRequest>([this](const Call& call, const auto& asked) {
        // No id means the caller's own data. Another id must belong to an account, and Read is
        // told both whose data it is and who asks.
        const std::string player = asked.PlayerId.empty() ? call.player : _accounts.Require(asked.PlayerId).PlayerId;
        return UserDataResult{_userData.Read(player, call.player, asked.Keys)};
    });
    AddOperation<UpdateUserDataRequest>([this](const Call& call, const auto& asked) {
        // Written under the caller's own id.
        _userData.Write(call.player, asked);
        return Done{};
    });

    AddOperation<SetDisplayNameRequest>([this](const Call& call, const auto& asked) {
        return AccountInfo{call.player, _accounts.SetName(call.player, asked.DisplayName)};
    });
    AddOperation<FindAccountRequest>(
        [this](const Call&, const auto& asked) { return _accounts.RequireByName(asked.DisplayName); });

    AddOperation<FriendsRequest>(
        [this](const Call& call, const auto&) { return FriendsResult{_accounts.Friends(call.player)}; });
    AddOperation<AddFriendRequest>([this](const Call& call, const auto& asked) {
        _accounts.AddFriend(call.player, asked.FriendId);
        // The live side is told after the account has been changed, so if that throws it hears
        // nothing.
        _live.setFriend(call.player, asked.FriendId, true);
        return Done{};
    });
    AddOperation<RemoveFriendRequest>([this](const Call& call, const auto& asked) {
        _accounts.RemoveFriend(call.player, asked.FriendId);
        _live.setFriend(call.player, asked.FriendId, false);
        return Done{};
    });

    AddGroupOperations<ListMembershipRequest, CreateGroupRequest, DeleteGroupRequest, InviteToGroupRequest,
                       AcceptGroupInvitationRequest, ApplyToGroupRequest, AcceptGroupApplicationRequest,
                       ListGroupMembersRequest>();
}

// A client may leave out the title, but a wrong one is refused.
Response Site::LogIn(const Request& request) {
    const auto asked = ReadBody<LoginRequest>(request);
    RequireValid(asked.TitleId.empty() || asked.TitleId == _config.titleId, "This server is for another title.");
    // The player of the ticket that came with the request, or an empty id when the check yields
    // none.
    const std::string predecessor = _accounts.CheckTicket(request.ticket).value_or(Caller{}).player;
    // Admission of a new account is passed as a function, so that the address is only counted if
    // LogIn calls it.
    LoginResult result =
        _accounts.LogIn(asked, request.address, predecessor, [&] { return _newAccounts.Admit(request.address); });
    result.PresencePort = _live.presencePort;
    result.MatchPort = _live.matchPort;
    return {ToJson(result), Response::kJson};
}

// Works on a copy, so the marks stay in the configuration for the next request, whose client may
// have reached the server by another host. With publicUrl set, the Host header is not looked at.
TextMap Site::TitleData(const Request& request) const {
    const std::string url = _config.publicUrl.empty() ? ReachedUrl(request) : _config.publicUrl;
    TextMap data = _config.titleData;
    for (auto& [key, value] : data) {
        ReplaceAll(value, "{server}", url);
        ReplaceAll(value, "{version}", STRIVANE_VERSION);
    }
    // Done after the marks are filled in, as the finished value is the key into the editions. A
    // value that has no edition is left as it is.
    if (const auto city = data.find("UpdateCity"); city != data.end() && _bundles.Editions().contains(city->second)) {
        city->second = _bundles.Editions().at(city->second);
    }
    return data;
}

CombinedInfo Site::Combine(const Call& call, const CombinedInfoRequest& asked) {
    // An empty id stands for the caller; naming another player is refused.
    RequireAllowed(asked.PlayerId.empty() || asked.PlayerId == call.player, "Combined info is for its own player.");
    const PlayerProfile profile = _accounts.Require(call.player);
    // The order here must follow the order of the fields in CombinedInfo.
    return {
        profile, {call.player, profile.DisplayName}, _userData.Read(call.player, call.player), TitleData(call.request)};
}

StoreListing Site::FindStore(const StoreRequest& asked) const {
    const auto store = _config.stores.find(asked.StoreId);
    // An empty catalogue version matches. An unknown store and a different catalogue get the same
    // refusal.
    if (store == _config.stores.end() || (!asked.CatalogVersion.empty() && asked.CatalogVersion != _config.catalogue)) {
        throw Refusal(Status::NotFound, "StoreNotFound", "There is no such store.");
    }
    return store->second;
}

} // namespace strivane::server
