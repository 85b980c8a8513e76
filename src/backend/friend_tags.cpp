/*
 * Splits a string of tags such as "a1-b2-" into pieces, compares them with the tag of an id and
 * returns an answer or an edited copy. It stores nothing, so the caller has to write the result
 * back.
 */
#include "backend/friend_tags.h"

#include <algorithm>

namespace strivane::friend_tags {
namespace {

constexpr std::size_t kTagLength = 2;
constexpr char kSeparator = '-';

std::string_view TagOf(std::string_view id) {
    // A shorter id is its own tag: "xa1" gives "a1", "c" gives "c", and an empty id gives an empty
    // tag.
    return id.substr(id.size() - std::min(id.size(), kTagLength));
}

std::vector<std::string_view> Pieces(std::string_view tags) {
    std::vector<std::string_view> pieces;
    while (!tags.empty()) {
        const std::string_view piece = tags.substr(0, tags.find(kSeparator));
        // The limit covers a last piece without a separator: for "b2" the step would be three
        // characters, but only two are left.
        tags.remove_prefix(std::min(piece.size() + 1, tags.size()));
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

} // namespace

bool Holds(std::string_view tags, std::string_view id) {
    return std::ranges::count(Pieces(tags), TagOf(id)) > 0;
}

std::string With(std::string_view tags, std::string_view id) {
    return std::string(tags).append(TagOf(id)) + kSeparator;
}

std::string Without(std::string_view tags, std::string_view id, std::span<const FriendInfo> friends) {
    // The id itself is left out, so it does not matter whether `friends` still lists it. Removing
    // "xa1" from "a1-b2-" gives "b2-", but changes nothing while "ya1" is a friend.
    const bool shared = std::ranges::any_of(
        friends, [&](const FriendInfo& other) { return other.PlayerId != id && TagOf(other.PlayerId) == TagOf(id); });
    std::string kept;
    for (const std::string_view piece : Pieces(tags)) {
        if (shared || piece != TagOf(id)) {
            kept.append(piece) += kSeparator;
        }
    }
    return kept;
}

} // namespace strivane::friend_tags
