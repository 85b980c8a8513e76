#pragma once

#include "core/store/scurity_core.h"
#include "wire/json.h"

// Records, as JSON, in the protected store.

namespace strivane {

/// Nothing when the key is missing or does not hold such a record.
template <DescribedRecord Record>
std::optional<Record> ReadStoredRecord(std::string_view key) {
    const std::optional<std::string> text = ScurityCore().ReadText(key);
    if (!text) {
        return std::nullopt;
    }
    std::optional<Record> record = FromJson<Record>(*text);
    if (!record) {
        ScurityCore::ReportUnreadable(key, "the expected JSON");
    }
    return record;
}

template <DescribedRecord Record>
void WriteStoredRecord(std::string_view key, const Record& record) {
    ScurityCore().Writing(key, ToJson(record));
}

} // namespace strivane
