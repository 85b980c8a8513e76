#pragma once

#include "wire/backend.h"

#include <span>

// The public user-data key "UserFriends" tells others whom a player has added: the tag of each, followed by "-". A tag
// is the last two characters of an id, so two friends may share one.

namespace strivane::friend_tags {

bool Holds(std::string_view tags, std::string_view id);
/// Appends the tag, also when it is there already.
std::string With(std::string_view tags, std::string_view id);
/// Drops every copy of the tag, unless another of `friends` has the same one.
std::string Without(std::string_view tags, std::string_view id, std::span<const FriendInfo> friends);

} // namespace strivane::friend_tags
