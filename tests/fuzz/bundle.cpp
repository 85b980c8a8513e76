// A downloaded bundle, as the game checks it before it mounts the city: a damaged or unsafe zip is refused whole,
// and every YAML file of one that is accepted is read, and expanded as a scene or a template would be.

#include "platform/data/resources.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

/// The bundle's bytes, as a file that lives in memory.
const std::filesystem::path& Write(const std::uint8_t* data, std::size_t size) {
    static const int file = memfd_create("bundle", 0);
    static const std::filesystem::path path = fmt::format("/proc/self/fd/{}", file);
    if (file < 0 || ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size)) {
        std::abort();
    }
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane;
    const std::filesystem::path& file = Write(data, size);
    std::vector<std::string> paths;
    try {
        paths = Resources::InspectBundle(file);
    } catch (const DataError&) {
        return 0;
    }
    Resources resources;
    resources.MountBundle(file);
    for (const std::string& path : paths) {
        if (!resources.Exists(path)) {
            std::abort();
        }
        if (const std::size_t folder = path.find('/'); folder != path.npos && path.ends_with(".yaml")) {
            try {
                resources.RawDocument(path);
                const std::string_view name = std::string_view(path).substr(folder + 1);
                resources.Document(path.substr(0, folder), name.substr(0, name.size() - 5));
            } catch (const DataError&) {
            }
        }
    }
    return 0;
}
