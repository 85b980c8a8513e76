/*
 * Pins the bytes of the match protocol: how a string's length is framed, what a Call looks like on
 * the wire, and which malformed messages the decoder refuses.
 */
#include "wire/match.h"

#include <gtest/gtest.h>

namespace strivane::wire {
namespace {

using namespace std::string_literals;

TEST(BinaryFraming, ALongStringHasALengthOfSeveralGroups) {
    BinaryWriter writer;
    writer.Write(std::string(300, 'x'));
    const std::string bytes = writer.Take();
    // 300 is 2 * 128 + 44. The low seven bits go first, with the high bit set as more follows: 44
    // + 128 is 172, octal 254, and then 2. With the text that makes 302 bytes.
    ASSERT_EQ(bytes, "\254\2" + std::string(300, 'x'));

    const auto statusOf = [&](std::size_t length, std::uint32_t limit) {
        BinaryReader reader(std::string_view(bytes).substr(0, length), {.stringBytes = limit});
        std::string text;
        reader.Read(text);
        return reader.Status();
    };
    EXPECT_EQ(statusOf(302, 300), ReadStatus::Ok);
    EXPECT_EQ(statusOf(301, 300), ReadStatus::Incomplete);
    EXPECT_EQ(statusOf(1, 300), ReadStatus::Incomplete);
    EXPECT_EQ(statusOf(2, 299), ReadStatus::Malformed) << "the limit holds before the bytes have come";
}

TEST(MatchMessages, ACallHasItsDocumentedBytes) {
    const match::Packet packet =
        match::ToServer(match::Call{0, match::RpcTarget::AllBuffered, {2, 1, 0}, "Hit", {true, -1, 1.5f}});
    // After the message's kind come the call's number, target, three numbers and name, then a
    // count of 3 and each value behind its kind: 0 bool, 1 int, 2 float. Numbers of four bytes are
    // little-endian, so 1.5f, 0x3FC00000, ends in \300\77. The s suffix keeps the zero bytes.
    EXPECT_EQ(packet.bytes, "\0\0\1\2\1\0\3Hit\3\0\1\1\377\377\377\377\2\0\0\300\77"s);
    EXPECT_EQ(packet.channel, match::Channel::Reliable);
    EXPECT_EQ(match::ToServer(match::State{}).channel, match::Channel::Unreliable);
}

TEST(MatchMessages, OnlyOneWholeSoundMessageIsDecoded) {
    // Stops before the count of values, which each use below adds. The 17 values of \21 would all
    // be sound bools, so their count alone is at fault.
    const std::string call = "\0\0\1\2\1\0\3Hit"s;
    EXPECT_TRUE(match::DecodeClientMessage(call + "\1\0\1"s));

    for (const std::string& bad : {
             ""s,
             "\77"s,                                // no such message
             "\0\0\4\2\1\0\3Hit\0"s,                // no such target
             call + "\1\5\1"s,                      // no such kind of value
             call + "\1\0\2"s,                      // a bool of 2
             call + "\1\1\0"s,                      // half an int
             call + "\1\0\1\0"s,                    // a byte too many
             call + "\21"s + std::string(34, '\0'), // too many values
             call + "\377\377\377\377\17"s,         // four billion of them
             "\0\377\377\377\377\177\1\2\1\0\0\0"s, // a number beyond 32 bits
         }) {
        EXPECT_FALSE(match::DecodeClientMessage(bad)) << testing::PrintToString(bad);
    }
}

} // namespace
} // namespace strivane::wire
