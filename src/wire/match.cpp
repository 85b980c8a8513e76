/*
 * Turns match messages into packets and back, with one template in each direction serving both the
 * client's and the server's variant.
 */
#include "wire/match.h"

namespace strivane::wire::match {
namespace {

template <class Message>
Packet Encode(const Message& message) {
    BinaryWriter writer;
    writer.Write(message);
    // Only State may get lost on the way; every other alternative goes out on the reliable
    // channel.
    return {std::holds_alternative<State>(message) ? Channel::Unreliable : Channel::Reliable, writer.Take()};
}

template <class Message>
std::optional<Message> Decode(std::string_view bytes) {
    BinaryReader reader(bytes, kLimits);
    reader.Require(bytes.size() <= kMaxMessageBytes);
    // Starts as a default message for the reader to fill.
    std::optional<Message> message(std::in_place);
    reader.Read(*message);
    // Bytes left over after the message make the whole packet invalid.
    reader.Require(reader.Consumed() == bytes.size());
    if (reader.Status() != ReadStatus::Ok) {
        // A partly read message is dropped, so callers see either a whole one or nothing.
        message.reset();
    }
    return message;
}

} // namespace

Packet ToServer(const ClientMessage& message) {
    return Encode(message);
}

Packet ToClient(const ServerMessage& message) {
    return Encode(message);
}

std::optional<ClientMessage> DecodeClientMessage(std::string_view bytes) {
    return Decode<ClientMessage>(bytes);
}

std::optional<ServerMessage> DecodeServerMessage(std::string_view bytes) {
    return Decode<ServerMessage>(bytes);
}

} // namespace strivane::wire::match
