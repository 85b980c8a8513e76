#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strivane {

/// A folder or a bundle that holds content files.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual bool Has(std::string_view path) const = 0;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// The files below a folder; all of them for the empty one.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

std::unique_ptr<ContentSource> OpenFolder(const std::filesystem::path& folder);
/// Throws a DataError.
std::unique_ptr<ContentSource> OpenBundle(const std::filesystem::path& file);

} // namespace strivane
