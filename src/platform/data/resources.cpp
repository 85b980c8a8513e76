/*
 * Answers requests for content by asking the mounted sources in order and taking the first that
 * has the file. Documents build on that search: they are parsed or expanded on first use and
 * handed out by reference from a cache.
 */
#include "platform/data/resources.h"

#include "platform/data/content_source.h"
#include "platform/data/expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace strivane {

// Defined here, where ContentSource is a complete type, as the unique pointers in the list need
// that to delete it.
Resources::Resources() = default;
Resources::~Resources() = default;

void Resources::MountFolder(const std::filesystem::path& folder) {
    Mount(0, OpenFolder(folder));
    ++_folderCount;
}

void Resources::MountBundle(const std::filesystem::path& file) {
    // With two folders mounted the rank is 2, just behind the folders and ahead of older bundles.
    // The bundle is opened before Mount runs, so a throw leaves the list as it was.
    Mount(_folderCount, OpenBundle(file));
}

std::vector<std::string> Resources::InspectBundle(const std::filesystem::path& file) {
    return OpenBundle(file)->List("");
}

void Resources::Mount(std::size_t rank, std::unique_ptr<ContentSource> source) {
    _sources.insert(_sources.begin() + static_cast<std::ptrdiff_t>(rank), std::move(source));
    // A new folder may hide a file that is already parsed, so both caches go, and with them every
    // reference that Document and RawDocument gave out.
    _rawDocuments.clear();
    _documents.clear();
}

bool Resources::Exists(std::string_view path) const {
    return _rawDocuments.contains(path) ||
           std::ranges::any_of(_sources, [&](const auto& source) { return source->Has(path); });
}

std::optional<std::string> Resources::TryRead(std::string_view path) const {
    for (const auto& source : _sources) {
        if (auto bytes = source->Read(path)) {
            return bytes;
        }
    }
    return std::nullopt;
}

std::string Resources::Read(std::string_view path) const {
    auto bytes = TryRead(path);
    if (!bytes) {
        throw DataError(fmt::format("there is no file {}", path));
    }
    return std::move(*bytes);
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::set<std::string> paths;
    for (const auto& source : _sources) {
        for (std::string& path : source->List(folder)) {
            paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

const DataNode& Resources::Document(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}.yaml", folder, name);
    auto found = _documents.find(path);
    if (found == _documents.end()) {
        Expander expander(*this, folder == "scenes" ? "templates" : folder);
        // Expansion ends before anything is stored, so a document that throws is not cached and is
        // tried afresh next time.
        found = _documents.emplace(path, expander.ExpandFile(path)).first;
    }
    return found->second;
}

const DataNode& Resources::RawDocument(std::string_view path) {
    auto found = _rawDocuments.find(path);
    if (found == _rawDocuments.end()) {
        found = _rawDocuments.emplace(path, ParseYaml(Read(path), path)).first;
    }
    return found->second;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path InstalledContentFolder() {
    // A program in /opt/game/bin finds its content in /opt/game/share/strivane.
    return ProgramFolder().parent_path() / "share" / "strivane";
}

} // namespace strivane
