/*
 * Holds the preferences in a map, which is filled from the file once and written back whole. Typed
 * reads share one lookup. Changes touch the map and raise `_changed`, and Commit writes the file
 * while that flag is up, so a change after the last Commit is not on disk.
 */
#include "platform/storage/preferences.h"

#include "platform/base/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

#include <utility>

namespace strivane {

Preferences::Preferences(const DataFolder& folder) : _file(folder.StateFolder() / "preferences") {
    try {
        if (const auto text = ReadWholeFile(_file)) {
            _values = DecodePreferences(*text);
        }
    } catch (const std::runtime_error& error) {
        // Decoding threw before the assignment, so `_values` is still empty here.
        SetAside(error.what());
    }
}

void Preferences::SetAside(std::string_view why) const {
    std::filesystem::path aside;
    int number = 0;
    do {
        // Counts up to a free name, because a rename may replace an existing file: with damaged-1
        // present, this one becomes damaged-2.
        aside = fmt::format("{}.damaged-{}", _file.string(), ++number);
    } while (std::filesystem::exists(aside));
    std::filesystem::rename(_file, aside);
    LogError("The saved preferences are damaged ({}) and were set aside as {}", why, aside.string());
}

template <class T>
T Preferences::ValueOr(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // There is no conversion between types: an int 3 read as a float gives the fallback.
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(key, fallback);
}

std::optional<std::string> Preferences::Show(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? std::optional(PreferenceText(found->second)) : std::nullopt;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto found = _values.find(key);
    // The comparison covers the type too, so a float 1 over an int 1 is a change. Setting an equal
    // value causes no write.
    if (found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changed = true;
    }
}

void Preferences::Delete(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

bool Preferences::Commit() {
    if (!_changed) {
        return true;
    }
    try {
        WriteWholeFile(_file, EncodePreferences(_values));
    } catch (const std::system_error& error) {
        // Only the first failure in a row is logged. `_changed` stays set, which makes the next
        // call try again.
        if (!std::exchange(_failing, true)) {
            LogError("Could not save the preferences: {}", error.what());
        }
        return false;
    }
    if (std::exchange(_failing, false)) {
        LogInfo("The preferences are saved again");
    }
    _changed = false;
    return true;
}

} // namespace strivane
