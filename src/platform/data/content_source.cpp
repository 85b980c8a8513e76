/*
 * Gives read access to content by relative path, either straight from a directory on disk or from
 * a zip archive held in memory. Callers get one or the other from the two functions at the end and
 * see just the ContentSource interface. The directory version asks the file system anew on each
 * call, so its answers can change. The archive version does its checking in the constructor, which
 * throws at the first problem; later calls look into a map that no longer changes.
 */
#include "platform/data/content_source.h"

#include "platform/data/data_node.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace strivane {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint64_t kLargestBundle = 64 << 20;

// A purely textual test: two dots in a row are refused anywhere, so `a..b.png` fails as well as
// `../a.png`. The empty path passes.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find('\0') == std::string_view::npos;
}

class Folder final : public ContentSource {
public:
    explicit Folder(fs::path root) : _root(std::move(root)) {}

    bool Has(std::string_view path) const override {
        std::error_code error;
        return StaysInside(path) && fs::is_regular_file(_root / path, error);
    }

    std::optional<std::string> Read(std::string_view path) const override {
        if (!Has(path)) {
            return std::nullopt;
        }
        // In one piece: growing a string to the size of a font or a tune costs several times the reading.
        std::ifstream file(_root / path, std::ios::binary | std::ios::ate);
        // Opening at the end makes `tellg` the file's size. It gives -1 when the open failed; the
        // clamp keeps that from becoming a huge size, and the failed stream then ends in nullopt.
        std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
        file.seekg(0).read(bytes.data(), std::ssize(bytes));
        return file ? std::optional(std::move(bytes)) : std::nullopt;
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> paths;
        std::error_code error;
        const auto options = fs::directory_options::follow_directory_symlink;
        // With the error_code, a folder that cannot be opened gives an empty list. Paths are made
        // relative to the root, not to `folder`, so that they can be handed to Read.
        for (const auto& entry : fs::recursive_directory_iterator(_root / folder, options, error)) {
            std::string path = entry.path().lexically_relative(_root);
            if (Has(path)) {
                paths.push_back(std::move(path));
            }
        }
        return paths;
    }

private:
    fs::path _root;
};

/// Unpacked into memory when it is opened, so that all damage shows then and the file may be replaced afterwards.
class Bundle final : public ContentSource {
public:
    explicit Bundle(const fs::path& file) : _name(file.filename()) {
        const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                     zip_discard);
        if (!archive) {
            Fail("it is not a whole zip file");
        }
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
            Unpack(*archive, static_cast<zip_uint64_t>(i));
        }
        if (_files.empty()) {
            Fail("it is empty");
        }
    }

    bool Has(std::string_view path) const override { return _files.contains(path); }

    std::optional<std::string> Read(std::string_view path) const override {
        const auto found = _files.find(path);
        return found != _files.end() ? std::optional(found->second) : std::nullopt;
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : _files) {
            // The slash keeps `art` from matching `art2/a.png`.
            if (folder.empty() || path.starts_with(fmt::format("{}/", folder))) {
                paths.push_back(path);
            }
        }
        return paths;
    }

private:
    static bool IsData(std::string_view path) {
        static constexpr std::string_view kEndings[] = {".yaml", ".json", ".svg", ".png"};
        return std::ranges::any_of(kEndings, [&](std::string_view ending) { return path.ends_with(ending); });
    }

    void Unpack(zip_t& archive, zip_uint64_t index) {
        zip_stat_t entry;
        if (zip_stat_index(&archive, index, 0, &entry) != 0) {
            Fail("its index is damaged");
        }
        const std::string_view path = entry.name;
        // Directory entries end in a slash. They are passed over before IsData, which would refuse
        // the whole bundle because of them.
        if (path.ends_with('/')) {
            return;
        }
        if (!StaysInside(path) || !IsData(path)) {
            Fail(fmt::format("{} is not a content file", path));
        }
        // The subtraction cannot wrap, as `_size` stays within the limit, whereas a sum with a
        // huge declared size could. With 60 MiB already unpacked, an entry of 5 MiB fails, since 5
        // > 4. The test must come before the entry's memory is allocated.
        if (entry.size > kLargestBundle - _size) {
            Fail("it is too large");
        }
        _size += entry.size;

        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, index, 0), zip_fclose);
        std::string bytes(entry.size, '\0');
        // The checksum is tested by the read that meets the end.
        char beyond = 0;
        // The second read has to return 0: 1 would mean more data than the entry declared, a
        // negative result an error.
        if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            Fail(fmt::format("{} is damaged", path));
        }
        _files.emplace(path, std::move(bytes));
    }

    [[noreturn]] void Fail(std::string_view why) const {
        throw DataError(fmt::format("{}: the bundle cannot be used: {}", _name, why));
    }

    std::string _name;
    std::map<std::string, std::string, std::less<>> _files;
    zip_uint64_t _size = 0;
};

} // namespace

std::unique_ptr<ContentSource> OpenFolder(const fs::path& folder) {
    return std::make_unique<Folder>(folder);
}

std::unique_ptr<ContentSource> OpenBundle(const fs::path& file) {
    return std::make_unique<Bundle>(file);
}

} // namespace strivane
