// What the game reads from the web pages: the start-up document, the friends' document with the moments of its
// invitations and challenges, and the league's with the time that it has left.

#include "json_reply.h"
#include "wire/web_api.h"

namespace {

using namespace strivane;

struct Use {
    void operator()(const KovatrimFriend::APIFriend& document) const {
        for (const auto& invitation : document.listfriend) {
            fuzz::ReadMoment(invitation.TimeStamp);
        }
        for (const auto& challenge : document.Challengefriend) {
            fuzz::ReadMoment(challenge.TimeStamp);
        }
    }
    void operator()(const KovatrimLeague::LeagueClass& document) const { fuzz::ReadSpan(document.LeagueTable.Time); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadJsonInput<API::APIAWS, KovatrimFriend::APIFriend, KovatrimLeague::LeagueClass>(data, size, Use{});
    return 0;
}
