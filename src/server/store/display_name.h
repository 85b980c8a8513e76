#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace strivane::server {

/// A display name in the form in which it is stored, shown and searched, with the two keys by which names are
/// compared. Two names are one when either key is the same (UTS #39, by ICU). All of it is UTF-8.
struct StoredName {
    /// In NFC, without spaces at either end, and with each run of spaces of any kind inside made one U+0020.
    std::string text;
    /// The confusable skeleton of the NFKC_Casefold form: the same for names that differ only in case or width, or in
    /// letters that look alike, such as Latin, Cyrillic and Greek A.
    std::string key;
    /// The confusable skeleton of the text as it is written: the same for names that look alike only in the case they
    /// are written in, such as Ilya and llya, or BOB and B0B.
    std::string shape;
};

/// The name that a player who asks for `asked` is given, or nothing when the rule refuses it: 3 to 40 characters
/// once the spaces are tidied, at least 3 of them visible (letters, digits, punctuation or symbols), none hidden
/// (control and format characters, what is ignored when drawn, private-use and unassigned code points,
/// noncharacters, line and paragraph separators, and the symbols that are drawn as nothing), and no mark that sits on
/// nothing, on a space or on a letter of another script, that sits twice on one letter, or fifth on one.
std::optional<StoredName> AskedName(std::string_view asked);

/// A name written before the rule, or one that is searched for, as the rule would have it: without the hidden
/// characters and the bytes that are not UTF-8, then as `AskedName` takes it. Nothing when what is left falls short.
std::optional<StoredName> CleanedName(std::string_view text);

/// The name that the game gives a player who plays as a guest (src/menus/profile_panel.cpp): "Guest-" and the last
/// `digits` hexadecimal digits of the MD5 of the player's id.
std::string GuestName(std::string_view player, std::size_t digits = 5);

} // namespace strivane::server
