// What the game reads from the web pages: the start-up document, the friends' document and the league's.

#include "json_reply.h"
#include "wire/web_api.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane;
    fuzz::ReadJsonInput<API::APIAWS, KovatrimFriend::APIFriend, KovatrimLeague::LeagueClass>(data, size);
    return 0;
}
