/*
 * Routes each HTTP request by its exact path, or by the prefix for bundles. The constructor builds
 * the stores and fills _pages; Serve looks there first, and those pages need a POST and a valid
 * ticket. The login takes a POST but no ticket, and the remaining addresses are open to a GET.
 * Whatever is turned down leaves as a thrown Refusal.
 */
#include "server/api/site.h"

namespace strivane::server {
namespace {

constexpr std::string_view kBundleFolder = "/bundles/";
constexpr double kSecondsAnHour = 3600;

/// Stands in for the store page and the social pages.
constexpr const char* kPlainPage = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Strivane</title>
<style>body { font: 1.2em/1.5 sans-serif; max-width: 32em; margin: 15vh auto; padding: 0 1em }</style>
<h1>Strivane</h1>
<p>Two runners, three lanes, six powers. Thank you for playing!</p>
<p>The game has no store page or social pages yet, so their buttons lead here. If it has asked you to update, get the
newest version from where you got this one.</p>
</html>
)";

void RequirePost(const Request& request) {
    if (!request.isPost) {
        throw Refusal(Status::MethodNotAllowed, "MethodNotAllowed", "This address takes a POST.");
    }
}

} // namespace

// Members are built in the order of the header, and _groups and _inbox take _accounts, so it must
// stay declared before them. The config is kept by reference and must outlive the site. With 20
// accounts an hour, _newAccounts gets a rate of 20 / 3600 a second and a burst of 20.
Site::Site(const Config& config, Database& database, ServerClock clock, Bundles bundles, LiveServices live)
    : _config(config),
      _clock(clock),
      _bundles(std::move(bundles)),
      _live(std::move(live)),
      _accounts(database, clock),
      _userData(database),
      _groups(database, _accounts),
      _inbox(database, _accounts, clock, config.challengeLife, config.requestLife),
      _league(database, clock, config.league),
      _newAccounts(config.perAddress.accountsPerHour / kSecondsAnHour, config.perAddress.accountsPerHour) {
    // The web API's pages are bound to this object's address, so a Site must not be moved or
    // copied once built.
    AddBackEnd();
    AddWebApi();
}

Response Site::Serve(const Request& request) {
    const std::string& path = request.path;
    if (const auto page = _pages.find(path); page != _pages.end()) {
        RequirePost(request);
        // Identify throws for a bad ticket before the page is called, so a page can rely on the
        // caller's account.
        return page->second({Identify(request), request});
    }
    if (path == LoginRequest::kPath) {
        RequirePost(request);
        return LogIn(request);
    }
    if (path == "/Connection.aspx") {
        return {"Connection"};
    }
    if (request.isPost && (path == "/" || path.starts_with(kBundleFolder))) {
        throw Refusal(Status::MethodNotAllowed, "MethodNotAllowed", "This address takes a GET.");
    }
    if (path == "/") {
        return {kPlainPage, "text/html; charset=utf-8"};
    }
    if (path.starts_with(kBundleFolder)) {
        // "/bundles/istanbul.zip" looks up "istanbul.zip". A name that is not in the list falls
        // through to the refusal below.
        if (const std::filesystem::path* file = _bundles.Find(path.substr(kBundleFolder.size()))) {
            return {.contentType = "application/octet-stream", .file = *file};
        }
    }
    throw Refusal(Status::NotFound, "NotFound", "There is nothing at this address.");
}

Caller Site::Identify(const Request& request) {
    std::optional<Caller> caller = _accounts.CheckTicket(request.ticket);
    if (!caller) {
        throw Refusal(Status::Unauthorized, "NotLoggedIn", "The request needs the ticket of a login.");
    }
    return std::move(*caller);
}

} // namespace strivane::server
