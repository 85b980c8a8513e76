// What the game reads from the back end: the reply to each of its requests, and the error that the server gives in
// place of one.

#include "json_reply.h"
#include "wire/backend.h"
#include "wire/entity_groups.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane;
    fuzz::ReadJsonInput<BackEndError, LoginResult, TimeResult, AccountInfo, UserDataResult, Done, TitleDataResult,
                        CombinedInfo, FriendsResult, StoreListing, MembershipResult, GroupInfo, GroupMembersResult>(
        data, size);
    return 0;
}
