#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace strivane::server {

/// The files of the bundle folder as they were at start-up. A request picks from this list and never makes a path.
class Bundles {
public:
    /// A missing folder holds no bundles.
    explicit Bundles(const std::filesystem::path& folder);

    /// By the file's own name or by its edition's; null for any other.
    const std::filesystem::path* Find(const std::string& name) const;

    /// For each file, a name that changes with its content, such as "istanbul-3fa91c07.zip". Games keep a bundle for
    /// good under the name that they were told, so this is what makes them fetch a new one.
    const std::map<std::string, std::string>& Editions() const { return _editions; }

private:
    std::map<std::string, std::filesystem::path> _files;
    std::map<std::string, std::string> _editions;
};

} // namespace strivane::server
