// What a game reads from the presence server: the answer to its login, then one message after another, each taken
// from the front of what has arrived, as the presence connection reads them. The words of a relayed message are
// split as the friends' challenges take them.

#include "wire/presence.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace strivane::wire;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// Reads one message off the front; false when the connection would wait for more bytes or give up.
template <class Parse>
bool ReadOne(std::string_view& received, Parse parse) {
    BinaryReader reader(received, presence::kLimits);
    const auto message = parse(reader);
    if (reader.Status() != ReadStatus::Ok) {
        return false;
    }
    // A message of no bytes would keep the reading thread in a loop.
    Require(reader.Consumed() > 0 && reader.Consumed() <= received.size());
    received.remove_prefix(reader.Consumed());
    if constexpr (std::is_same_v<decltype(message), const presence::ServerMessage>) {
        if (const auto* relayed = std::get_if<presence::Receive>(&message)) {
            const std::vector<std::string> words = presence::SplitWords(relayed->words);
            Require(relayed->words.starts_with(presence::JoinWords(words)));
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view received(reinterpret_cast<const char*>(data), size);
    if (ReadOne(received, presence::ReadLoginAnswer)) {
        while (ReadOne(received, presence::ReadServerMessage)) {
        }
    }
    return 0;
}
