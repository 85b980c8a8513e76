/*
 * Checks strings of dash-closed tags, a tag being the last two characters of a player id.
 */
#include "backend/friend_tags.h"

#include <gtest/gtest.h>

namespace strivane::test {
namespace {

TEST(FriendTags, OnlyAWholePieceIsATag) {
    EXPECT_TRUE(friend_tags::Holds("3F-A0-", "12A0"));
    EXPECT_FALSE(friend_tags::Holds("3F-A0-", "12FA"));
    EXPECT_FALSE(friend_tags::Holds("13F-", "003F"));
    EXPECT_FALSE(friend_tags::Holds("--", ""));
    // A tag already held is added again.
    EXPECT_EQ(friend_tags::With("3F-", "773F"), "3F-3F-");
}

TEST(FriendTags, ARemovedFriendsTagGoesUnlessAnotherFriendHasIt) {
    std::vector<FriendInfo> friends{{.PlayerId = "11A0"}, {.PlayerId = "223F"}};
    // The removed friend is still in the list, so its own id must not count as another holder.
    EXPECT_EQ(friend_tags::Without("A0--3F-A0-", "11A0", friends), "3F-");

    friends.push_back({.PlayerId = "33A0"});
    EXPECT_EQ(friend_tags::Without("A0-3F-A0-", "11A0", friends), "A0-3F-A0-");
}

} // namespace
} // namespace strivane::test
