/*
 * The folder is read once, at construction, when each file is hashed whole; lookups afterwards use
 * only the two maps filled then.
 */
#include "server/api/bundles.h"

#include "wire/encoding.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace strivane::server {
namespace {

constexpr std::size_t kEditionDigits = 8;

std::string EditionOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return fmt::format("{}-{}{}", file.stem().string(), Sha256Hex(bytes.view()).substr(0, kEditionDigits),
                       file.extension().string());
}

} // namespace

Bundles::Bundles(const std::filesystem::path& folder) {
    std::error_code missing;
    // With the error code given, a folder that cannot be opened makes an iterator equal to the
    // end, and the loop never starts.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        // A link could lead out of the folder.
        if (entry.is_regular_file() && !entry.is_symlink()) {
            const std::string name = entry.path().filename();
            _editions[name] = EditionOf(entry);
            // Both names lead to one path, so a game may ask by either.
            _files[name] = _files[_editions[name]] = entry;
        }
    }
}

const std::filesystem::path* Bundles::Find(const std::string& name) const {
    const auto found = _files.find(name);
    return found == _files.end() ? nullptr : &found->second;
}

} // namespace strivane::server
