#pragma once

#include "platform/base/service.h"
#include "platform/net/descriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace strivane {

/// The folder that holds all of a player's local state, claimed for as long as this object lives.
///
/// Its files go by plain names, which may come from a server: a name that is not plain names no file, so nothing
/// outside the folder, and neither the preferences nor the device id, can be reached. Failures are logged.
class DataFolder : public Service<DataFolder> {
public:
    /// Makes the folder if need be; an empty path stands for the default. Throws, with one line for the player, when
    /// the folder cannot be used or another game is running on it.
    explicit DataFolder(const std::filesystem::path& path);

    /// $XDG_DATA_HOME/strivane, or ~/.local/share/strivane.
    static std::filesystem::path DefaultPath();
    /// Up to 200 bytes with no slash, backslash or control character, and no dot in front.
    static bool IsPlainName(std::string_view name);

    const std::filesystem::path& Path() const { return _path; }
    /// Where the file is or would be; nothing for a name that is not plain.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

    bool Contains(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    /// Whole or not at all: when this fails or is cut short, the old file stays.
    [[nodiscard]] bool Write(std::string_view name, std::string_view bytes) const;
    /// Whether the file is gone.
    bool Remove(std::string_view name) const;

    /// The subfolder for the platform's own files.
    std::filesystem::path StateFolder() const { return _path / "state"; }

private:
    std::filesystem::path _path;
    /// Holds the lock, which the system drops however the program ends.
    Descriptor _claim;
};

} // namespace strivane
