#pragma once

#include "wire/json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// For the targets that read JSON documents: the first byte of the input picks the kind of document, and the rest is
// its text. A document that is read must be written as a text that reads back to the same document.

namespace strivane::fuzz {

template <class Document>
void ReadJson(std::string_view text) {
    const std::optional<Document> document = FromJson<Document>(text);
    if (!document) {
        return;
    }
    const std::string written = ToJson(*document);
    const std::optional<Document> again = FromJson<Document>(written);
    if (!again || ToJson(*again) != written) {
        std::abort();
    }
}

/// Reads the input as the document of the kind that its first byte picks.
template <class... Documents>
void ReadJsonInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t kind = data[0] % sizeof...(Documents);
    ((kind-- == 0 ? ReadJson<Documents>(text) : void()), ...);
}

} // namespace strivane::fuzz
