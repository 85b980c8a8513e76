// A step of the build: makes the catalogue resource and the older language tables from their sources, and the C++ file
// that holds the catalogue's digest. It is a program apart from strivane-content, which contains the game and so
// already needs that digest.

#include "core/content/converters.h"
#include "platform/base/log.h"
#include "platform/data/resources.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace strivane;

    if (argc != 4) {
        throw std::runtime_error("expected: DATA-FOLDER CONTENT-FOLDER/ DIGEST-SOURCE");
    }
    RedirectLog([](LogLevel, std::string_view) {});
    Resources resources;
    resources.MountFolder(argv[1]);
    KovatrimLanguageConverter{.Path = argv[2]}.ConvertToJson();
    const std::string digest = KovatrimIAPManagerConverter{.Path = argv[2]}.ConvertToJson();
    WriteExport(argv[3],
                fmt::format("namespace strivane {{ extern const char* const kCatalogueDigest = \"{}\"; }}\n", digest));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "strivane-tables: " << error.what() << '\n';
    return EXIT_FAILURE;
}
