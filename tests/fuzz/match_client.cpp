// What a game reads from the match server: one packet, which is one message or nothing. What it takes in must come
// out of the game's own writer as the same message.

#include "wire/match.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane::wire::match;
    const std::optional<ServerMessage> message = DecodeServerMessage({reinterpret_cast<const char*>(data), size});
    if (!message) {
        return 0;
    }
    const Packet packet = ToClient(*message);
    const std::optional<ServerMessage> again = DecodeServerMessage(packet.bytes);
    if (!again || ToClient(*again).bytes != packet.bytes || packet.bytes.size() > size) {
        std::abort();
    }
    return 0;
}
