#pragma once

#include "platform/base/service.h"
#include "platform/storage/preference_file.h"

#include <filesystem>

namespace strivane {

class DataFolder;

/// The preference store: strings, integers and floats by key. A key holds one value; asked for another type, it gives
/// the fallback. Changes show at once and reach the disk at the end of the frame, all together or not at all.
class Preferences : public Service<Preferences> {
public:
    /// Loads the store. A damaged one is reported and set aside, and the game starts with none; this throws only when
    /// it cannot even be set aside.
    explicit Preferences(const DataFolder& folder);

    bool Has(std::string_view key) const { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// The value of any type as text, for tools.
    std::optional<std::string> Show(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// For the frame loop: writes the changes, and costs nothing when there are none. On a failure (a full disk) it
    /// reports once and returns false; what was stored stays, and the next call tries again.
    bool Commit();

private:
    void Set(std::string_view key, PreferenceValue value);
    template <class T>
    T ValueOr(std::string_view key, T fallback) const;
    void SetAside(std::string_view why) const;

    std::filesystem::path _file;
    PreferenceMap _values;
    bool _changed = false;
    bool _failing = false;
};

} // namespace strivane
