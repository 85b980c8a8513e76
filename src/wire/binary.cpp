/*
 * Turns numbers and strings into bytes and back. The reader's methods all draw on Next, which
 * stops giving bytes after the first failure, so values read after that come out as zero or empty.
 */
#include "wire/binary.h"

#include <bit>

namespace strivane::wire {
namespace {

constexpr int kGroupBits = 7;
constexpr std::uint32_t kGroupMask = 0x7f;
constexpr std::uint32_t kMoreGroups = 0x80;

} // namespace

void BinaryWriter::Write(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        _bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> shift));
    }
}

void BinaryWriter::Write(std::uint32_t value) {
    // Sends the low seven bits first: 300 becomes 0xAC, then 0x02. The cast to char drops the bits
    // above the byte.
    for (; value > kGroupMask; value >>= kGroupBits) {
        _bytes.push_back(static_cast<char>(value | kMoreGroups));
    }
    _bytes.push_back(static_cast<char>(value));
}

void BinaryWriter::Write(float value) {
    Write(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::Write(std::string_view text) {
    Write(static_cast<std::uint32_t>(text.size()));
    _bytes += text;
}

void BinaryReader::Require(bool condition) {
    // Keeps the first failure, so input that merely ended early is not reported as malformed.
    if (!condition && _status == ReadStatus::Ok) {
        _status = ReadStatus::Malformed;
    }
}

void BinaryReader::Read(std::int32_t& value) {
    std::uint32_t bits = 0;
    int shift = 0;
    for (const char byte : Next(sizeof value)) {
        bits |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
        shift += 8;
    }
    value = static_cast<std::int32_t>(bits);
}

void BinaryReader::Read(std::uint32_t& value) {
    value = ReadUpTo(UINT32_MAX);
}

void BinaryReader::Read(float& value) {
    std::int32_t bits = 0;
    Read(bits);
    value = std::bit_cast<float>(bits);
}

void BinaryReader::Read(std::string& text) {
    // A length over the limit gives 0 and a failed status, so no bytes are taken for it.
    text = Next(ReadUpTo(_limits.stringBytes));
}

std::uint32_t BinaryReader::ReadUpTo(std::uint32_t most) {
    // Five groups can hold 35 bits. The wider type keeps the excess, so the check below rejects it
    // instead of letting it wrap.
    std::uint64_t value = 0;
    bool more = true;
    for (int shift = 0; more && shift < 32; shift += kGroupBits) {
        const std::string_view byte = Next(1);
        const std::uint32_t group = byte.empty() ? 0 : static_cast<unsigned char>(byte.front());
        value |= std::uint64_t{group & kGroupMask} << shift;
        more = (group & kMoreGroups) != 0;
    }
    // Fails if the fifth byte still announces another.
    Require(!more && value <= most);
    return _status == ReadStatus::Ok ? static_cast<std::uint32_t>(value) : 0;
}

std::string_view BinaryReader::Next(std::size_t count) {
    // The position never exceeds the size, so the subtraction cannot wrap, whereas adding a huge
    // count to the position could.
    if (_status == ReadStatus::Ok && count > _bytes.size() - _position) {
        _status = ReadStatus::Incomplete;
    }
    if (_status != ReadStatus::Ok) {
        return {};
    }
    _position += count;
    return _bytes.substr(_position - count, count);
}

} // namespace strivane::wire
