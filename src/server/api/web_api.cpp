// The .aspx pages, which take a form. The names in a form are not trusted: documents carry the accounts' own.

#include "server/api/site.h"
#include "wire/form.h"
#include "wire/json.h"

namespace strivane::server {
namespace {

constexpr const char* kNotYours = "PlayFapId is not the account of this ticket.";

Form ReadForm(const Request& request) {
    std::optional<Form> form = Form::Decode(request.body);
    RequireValid(form && !form->Value("PlayFapId").empty(), "The body is not a form with a PlayFapId.");
    return std::move(*form);
}

Form ReadOwnForm(const Request& request, const std::string& player) {
    Form form = ReadForm(request);
    RequireAllowed(form.Value("PlayFapId") == player, kNotYours);
    return form;
}

template <class Order>
Order ReadOrder(const Form& form) {
    const std::optional<Order> order = ParseEnum<Order>(form.Value("Order"));
    RequireValid(order.has_value(), "This page knows no such Order.");
    return *order;
}

} // namespace

void Site::AddWebApi() {
    _pages.emplace("/API.aspx", std::bind_front(&Site::StartUpPage, this));
    _pages.emplace("/UpdatePlayerName.aspx", std::bind_front(&Site::NamePage, this));
    _pages.emplace("/Friends.aspx", std::bind_front(&Site::FriendsPage, this));
    _pages.emplace("/League.aspx", std::bind_front(&Site::LeaguePage, this));
}

Response Site::StartUpPage(const Call& call) {
    ReadOwnForm(call.request, call.player);
    // The daily tables stay empty: the game has its own.
    return {ToJson(API::APIAWS{_inbox.Read(call.player), _config.starterGift}), Response::kJson};
}

Response Site::NamePage(const Call& call) {
    const Form form = ReadForm(call.request);
    const std::string named = form.Value("PlayFapId");
    const bool isLink = form.Value("Order") == "UpdateIdAndName";
    RequireValid(isLink || form.Value("Order") == "Update", "This page knows no such Order.");

    // A link names the account that the game has just left, which its login proved by showing that ticket.
    RequireAllowed(named == call.player || (isLink && named == call.predecessor), kNotYours);
    RequireAllowed(!isLink || form.Value("PlayFapIdNew") == call.player,
                   "PlayFapIdNew is not the account of this ticket.");

    // The back end is the one register of names, so all that is left to do is to confirm this one.
    if (!_accounts.Bears(call.player, form.Value("DisplayName"))) {
        return {std::string(web_reply::kFailed)};
    }
    if (isLink) {
        _league.MoveSeat(named, call.player);
    }
    return {std::string(isLink ? web_reply::kDone : web_reply::kNameStored)};
}

Response Site::FriendsPage(const Call& call) {
    const Form form = ReadOwnForm(call.request, call.player);
    return {_inbox.Carry(ReadOrder<Enums::FriendAndChallenge>(form), call.player, form.Value("PlayFapIdSender"),
                         form.Value("InGame"))};
}

Response Site::LeaguePage(const Call& call) {
    const Form form = ReadOwnForm(call.request, call.player);
    const std::string race = form.Value("Race");
    RequireValid(race.size() <= League::kMaxRaceBytes, "A Race has at most 64 bytes.");
    return {_league.Carry(ReadOrder<Enums::LeagueOrder>(form), call.player, race)};
}

} // namespace strivane::server
