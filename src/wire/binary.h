#pragma once

#include "wire/describe.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The binary framing of the presence and match protocols:
//
//   int32_t, float   four bytes, little-endian
//   uint32_t         7-bit groups, lowest first; the high bit of a byte says that another follows
//   bool, enum       the number, as uint32_t
//   string           its length in bytes, as uint32_t, then the bytes
//   vector           the count, as uint32_t, then the items
//   variant          the index of the alternative, as uint32_t, then the alternative
//   array, record    the items or fields in order

namespace strivane::wire {

class BinaryWriter {
public:
    void Write(std::int32_t value);
    void Write(std::uint32_t value);
    void Write(float value);
    void Write(std::string_view text);
    void Write(std::same_as<bool> auto value) { Write(std::uint32_t{value}); }
    void Write(DescribedEnum auto value) { Write(static_cast<std::uint32_t>(value)); }

    template <DescribedRecord Record>
    void Write(const Record& record) {
        ForEachField<Record>([&](std::string_view, auto field) { Write(record.*field); });
    }

    template <class T, std::size_t N>
    void Write(const std::array<T, N>& items) {
        for (const T& item : items) {
            Write(item);
        }
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        Write(static_cast<std::uint32_t>(items.size()));
        for (const T& item : items) {
            Write(item);
        }
    }

    template <class... Ts>
    void Write(const std::variant<Ts...>& choice) {
        Write(static_cast<std::uint32_t>(choice.index()));
        std::visit([this](const auto& value) { this->Write(value); }, choice);
    }

    std::string Take() { return std::move(_bytes); }

private:
    std::string _bytes;
};

/// The most that a reader accepts: the bytes of one string, and the items of one vector.
struct ReadLimits {
    std::uint32_t stringBytes = 0;
    std::uint32_t items = 0;
};

enum class ReadStatus {
    Ok,
    /// The bytes ended early; with more of them the same reads may succeed.
    Incomplete,
    Malformed,
};

/// Reads untrusted bytes. The first failure sticks and turns later reads into no-ops, so a caller reads a whole
/// message and then looks at the status once.
class BinaryReader {
public:
    /// The bytes must outlive the reader.
    BinaryReader(std::string_view bytes, ReadLimits limits) : _bytes(bytes), _limits(limits) {}

    ReadStatus Status() const { return _status; }
    std::size_t Consumed() const { return _position; }
    /// Marks the input as malformed unless the condition holds or an earlier read has failed.
    void Require(bool condition);

    void Read(std::int32_t& value);
    void Read(std::uint32_t& value);
    void Read(float& value);
    void Read(bool& value) { value = ReadUpTo(1) != 0; }
    void Read(std::string& text);

    template <DescribedEnum Enum>
    void Read(Enum& value) {
        value = static_cast<Enum>(ReadUpTo(INT8_MAX));
        Require(!NameOf(value).empty());
    }

    template <DescribedRecord Record>
    void Read(Record& record) {
        ForEachField<Record>([&](std::string_view, auto field) { Read(record.*field); });
    }

    template <class T, std::size_t N>
    void Read(std::array<T, N>& items) {
        for (T& item : items) {
            Read(item);
        }
    }

    template <class T>
    void Read(std::vector<T>& items) {
        items.resize(ReadUpTo(_limits.items));
        for (T& item : items) {
            Read(item);
        }
    }

    template <class... Ts>
    void Read(std::variant<Ts...>& choice) {
        boost::mp11::mp_with_index<sizeof...(Ts)>(ReadUpTo(sizeof...(Ts) - 1),
                                                  [&](auto index) { this->Read(choice.template emplace<index>()); });
    }

private:
    /// 0 on failure.
    std::uint32_t ReadUpTo(std::uint32_t most);
    /// Empty on failure.
    std::string_view Next(std::size_t count);

    std::string_view _bytes;
    ReadLimits _limits;
    std::size_t _position = 0;
    ReadStatus _status = ReadStatus::Ok;
};

} // namespace strivane::wire
