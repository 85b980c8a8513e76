#pragma once

#include "platform/base/service.h"
#include "platform/data/data_node.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace strivane {

class ContentSource;

/// The content files, by a path such as "pictures/icons/gold.svg", from mounted folders and bundles. A later folder
/// hides an earlier one's files; a bundle only adds. No path reaches outside what is mounted.
class Resources : public Service<Resources> {
public:
    Resources();
    ~Resources();

    void MountFolder(const std::filesystem::path& folder);
    /// Reads a bundle (a zip of content files) whole. Throws a DataError, mounting nothing, when it is damaged.
    void MountBundle(const std::filesystem::path& file);
    /// The paths in a bundle, without mounting it. Throws as MountBundle does.
    static std::vector<std::string> InspectBundle(const std::filesystem::path& file);

    bool Exists(std::string_view path) const;
    std::optional<std::string> TryRead(std::string_view path) const;
    /// Throws a DataError when the file is missing.
    std::string Read(std::string_view path) const;
    /// The paths of all files below a folder ("scenes"), sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// The YAML file `<folder>/<name>.yaml` with its includes, parameters and repeats expanded (docs/content.md).
    /// Cached until the next mount. Throws a DataError.
    const DataNode& Document(std::string_view folder, std::string_view name);
    /// The YAML file as written. Cached. Throws a DataError.
    const DataNode& RawDocument(std::string_view path);

    /// The asset of this type and name, made by `make` the first time and kept from then on.
    template <class Asset, class Make>
    std::shared_ptr<Asset> Cached(std::string_view name, Make&& make) {
        std::pair key(std::type_index(typeid(Asset)), std::string(name));
        auto found = _assets.find(key);
        if (found == _assets.end()) {
            std::shared_ptr<Asset> asset = make();
            found = _assets.emplace(std::move(key), std::move(asset)).first;
        }
        return std::const_pointer_cast<Asset>(std::static_pointer_cast<const Asset>(found->second));
    }
    /// Lets go of the cached assets, while what they need to free themselves (a GL context) is still there.
    void DropAssets() { _assets.clear(); }

private:
    void Mount(std::size_t rank, std::unique_ptr<ContentSource> source);

    /// In the order of search: the folders, newest first, then the bundles, newest first.
    std::vector<std::unique_ptr<ContentSource>> _sources;
    std::size_t _folderCount = 0;
    std::map<std::string, DataNode, std::less<>> _rawDocuments;
    std::map<std::string, DataNode, std::less<>> _documents;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _assets;
};

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// The content that was built or installed with the running program.
std::filesystem::path InstalledContentFolder();

} // namespace strivane
