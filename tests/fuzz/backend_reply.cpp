// What the game reads from the back end: the reply to each of its requests, the error that the server gives in place
// of one, and the server's time, by which the game's days go.

#include "json_reply.h"
#include "wire/backend.h"
#include "wire/entity_groups.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane;
    const auto use = [](const TimeResult& time) { fuzz::ReadMoment(time.Time); };
    fuzz::ReadJsonInput<BackEndError, LoginResult, TimeResult, AccountInfo, UserDataResult, Done, TitleDataResult,
                        CombinedInfo, FriendsResult, StoreListing, MembershipResult, GroupInfo, GroupMembersResult>(
        data, size, use);
    return 0;
}
