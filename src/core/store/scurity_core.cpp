/*
 * Keeps typed values as text in the preferences. Every write passes through Writing and
 * EncryptionStr, and every read through ReadText and Decode, so the encoding is decided in one
 * place. Missing and unreadable values both come back as nullopt, or as an empty text from
 * Reading; the unreadable ones are also logged.
 */
#include "core/store/scurity_core.h"

#include "core/game_manager.h"
#include "core/logger.h"
#include "platform/storage/preferences.h"
#include "wire/encoding.h"
#include "wire/numbers.h"

#include <fmt/core.h>

namespace strivane {
namespace {

/// Earlier installs wrote these kinds as Base64, with no cipher, and every other kind as plain text.
bool IsEncoded() {
    using enum Enums::ScurityType;
    // With no GameManager yet, texts count as plain. The kind must be the same for writing and
    // reading: "1" is stored as "MQ==" under DES, and would come back as "MQ==" under None.
    const Enums::ScurityType kind = GameManager::instance ? GameManager::instance->TypeScurity : None;
    return kind == DES || kind == DES3;
}

std::optional<std::string> Decode(std::string_view text) {
    return IsEncoded() ? DecodeBase64(text) : std::string(text);
}

/// Parses a stored text, if there is one, and reports one that does not parse.
template <class Value>
std::optional<Value> Parsed(std::string_view key, const std::optional<std::string>& text, std::string_view expected,
                            std::optional<Value> (*parse)(std::string_view)) {
    // A missing text is no error and is not reported. This also keeps a text that failed as Base64
    // from being reported again as a bad number or date.
    if (!text) {
        return std::nullopt;
    }
    std::optional<Value> value = parse(*text);
    if (!value) {
        ScurityCore::ReportUnreadable(key, expected);
    }
    return value;
}

} // namespace

void ScurityCore::Writing(std::string_view key, std::string_view value, std::string_view separator) const {
    // The separator joins the value before encoding, so it is part of what is read back.
    Preferences::Get().SetString(key, EncryptionStr(std::string(value).append(separator)));
}

void ScurityCore::WriteInt(std::string_view key, int value) const {
    Writing(key, std::to_string(value));
}

void ScurityCore::WriteDate(std::string_view key, DateTime value) const {
    Writing(key, FormatDateTime(value));
}

std::optional<std::string> ScurityCore::ReadText(std::string_view key) const {
    const Preferences& preferences = Preferences::Get();
    return preferences.Has(key) ? Parsed(key, preferences.GetString(key), "Base64", Decode) : std::nullopt;
}

std::string ScurityCore::Reading(std::string_view key) const {
    return ReadText(key).value_or("");
}

std::vector<std::string> ScurityCore::ReadingList(std::string_view key) const {
    // Starts with one piece, so a missing key gives one empty text, not an empty list. "a,b,"
    // gives "a", "b" and "".
    std::vector<std::string> pieces(1);
    for (const char c : Reading(key)) {
        if (c == ',') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::optional<int> ScurityCore::ReadInt(std::string_view key) const {
    return Parsed(key, ReadText(key), "a number", ParseInt);
}

std::optional<DateTime> ScurityCore::ReadDate(std::string_view key) const {
    return Parsed(key, ReadText(key), "a date", ParseDateTime);
}

bool ScurityCore::Chicking(std::string_view key) const {
    // Tests for presence, not for the value: after DisableChicking this is still true, while
    // ChickingWithfalseValue is false.
    return ReadText(key).has_value();
}

void ScurityCore::EnableChicking(std::string_view key) const {
    Writing(key, "1");
}

void ScurityCore::DisableChicking(std::string_view key) const {
    Writing(key, "0");
}

bool ScurityCore::ChickingWithfalseValue(std::string_view key) const {
    return Reading(key) == "1";
}

void ScurityCore::DeleteData(std::string_view key) const {
    Preferences::Get().Delete(key);
}

void ScurityCore::DeleteAllData() const {
    Preferences::Get().DeleteAll();
}

std::string ScurityCore::EncryptionStr(std::string_view text) {
    return IsEncoded() ? EncodeBase64(text) : std::string(text);
}

std::string ScurityCore::DecriptionStr(std::string_view text) {
    // Text that does not decode gives an empty result here, with no warning, since there is no key
    // to name.
    return Decode(text).value_or("");
}

std::string ScurityCore::GetHash(std::string_view text) {
    return Md5Hex(text);
}

void ScurityCore::ReportUnreadable(std::string_view key, std::string_view expected) {
    KovatrimCore::Logger::LogWarning(fmt::format("The stored \"{}\" is not {} and counts as missing", key, expected));
}

} // namespace strivane
