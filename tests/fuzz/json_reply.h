#pragma once

#include "wire/date_time.h"
#include "wire/json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <type_traits>

// For the targets that read JSON documents: the first byte of the input picks the kind of document, and the rest is
// its text. A document that is read must be written as a text that reads back to the same document, and the moments
// and spans in it, which the game reads from their text, must have one text form.

namespace strivane::fuzz {

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline void ReadMoment(std::string_view text) {
    if (const std::optional<DateTime> moment = ParseDateTime(text)) {
        Require(FormatDateTime(*moment) == text);
    }
}

inline void ReadSpan(std::string_view text) {
    if (const std::optional<std::chrono::seconds> span = ParseTimeSpan(text)) {
        Require(ParseTimeSpan(FormatTimeSpan(*span)) == span);
    }
}

struct NoUse {};

/// `use` is called with the document, if it takes one of its kind.
template <class Document, class Use>
void ReadJson(std::string_view text, const Use& use) {
    const std::optional<Document> document = FromJson<Document>(text);
    if (!document) {
        return;
    }
    const std::string written = ToJson(*document);
    const std::optional<Document> again = FromJson<Document>(written);
    Require(again && ToJson(*again) == written);
    if constexpr (std::is_invocable_v<Use, const Document&>) {
        use(*document);
    }
}

/// Reads the input as the document of the kind that its first byte picks.
template <class... Documents, class Use = NoUse>
void ReadJsonInput(const std::uint8_t* data, std::size_t size, const Use& use = {}) {
    if (size == 0) {
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t kind = data[0] % sizeof...(Documents);
    ((kind-- == 0 ? ReadJson<Documents>(text, use) : void()), ...);
}

} // namespace strivane::fuzz
