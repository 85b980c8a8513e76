/*
 * Turns presence messages and word lists between text and typed values, the command word choosing
 * which alternative of the variant is read.
 */
#include "wire/presence.h"

namespace strivane::wire::presence {
namespace {

constexpr char kWordEnd = '_';

template <class... Messages>
void ReadMessage(BinaryReader& reader, std::variant<Messages...>& message) {
    // The fold below compares the word with each alternative's name and reads the fields of the
    // match. Without one, the variant keeps its first alternative, Unknown, and the fields stay
    // unread.
    std::string word;
    reader.Read(word);
    ((word == NameOf(Messages::kWord) ? reader.Read(message.template emplace<Messages>()) : void()), ...);
}

} // namespace

std::string JoinWords(std::span<const std::string> words) {
    std::string list;
    for (const std::string& word : words) {
        list += word;
        list += kWordEnd;
    }
    return list;
}

std::vector<std::string> SplitWords(std::string_view list) {
    std::vector<std::string> words;
    // Each pass cuts one word off the front: "a_b_c" gives a and b.
    for (auto end = list.find(kWordEnd); end != std::string_view::npos; end = list.find(kWordEnd)) {
        words.emplace_back(list.substr(0, end));
        list.remove_prefix(end + 1);
    }
    return words;
}

std::int32_t ReadLoginAnswer(BinaryReader& reader) {
    std::int32_t connection = 0;
    reader.Read(connection);
    return connection;
}

ClientMessage ReadClientMessage(BinaryReader& reader) {
    ClientMessage message;
    ReadMessage(reader, message);
    return message;
}

ServerMessage ReadServerMessage(BinaryReader& reader) {
    ServerMessage message;
    ReadMessage(reader, message);
    return message;
}

} // namespace strivane::wire::presence
