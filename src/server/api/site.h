#pragma once

#include "server/api/bundles.h"
#include "server/config.h"
#include "server/http/exchange.h"
#include "server/rate_limit.h"
#include "server/store/entity_groups.h"
#include "server/store/friend_inbox.h"
#include "server/store/league.h"
#include "server/store/user_data.h"

namespace strivane::server {

/// What the HTTP side knows of presence and the match rooms.
struct LiveServices {
    int presencePort = 0;
    int matchPort = 0;
    /// Told of every change in a friend list.
    std::function<void(const std::string& player, const std::string& other, bool listed)> setFriend;
};

/// Everything that is served over HTTP: the back end, the web API, the bundles and the plain page. For one thread.
class Site {
public:
    Site(const Config& config, Database& database, ServerClock clock, Bundles bundles, LiveServices live);

    /// Throws a Refusal for a request that it turns down.
    Response Serve(const Request& request);

private:
    /// A post with a valid ticket.
    struct Call : Caller {
        const Request& request;
    };
    using Page = std::function<Response(const Call&)>;

    Caller Identify(const Request& request);

    // back_end.cpp
    void AddBackEnd();
    template <class Asked, class Answer>
    void AddOperation(Answer answer);
    template <class... Asked>
    void AddGroupOperations();
    Response LogIn(const Request& request);
    TextMap TitleData(const Request& request) const;
    CombinedInfo Combine(const Call& call, const CombinedInfoRequest& asked);
    StoreListing FindStore(const StoreRequest& asked) const;

    // web_api.cpp
    void AddWebApi();
    Response StartUpPage(const Call& call);
    Response NamePage(const Call& call);
    Response FriendsPage(const Call& call);
    Response LeaguePage(const Call& call);

    const Config& _config;
    ServerClock _clock;
    Bundles _bundles;
    LiveServices _live;
    Accounts _accounts;
    UserData _userData;
    EntityGroups _groups;
    FriendInbox _inbox;
    League _league;
    AddressRates _newAccounts;
    std::map<std::string, Page, std::less<>> _pages;
};

} // namespace strivane::server
