// A step of the build: makes the game's eight language tables from the files of data/languages, in which each key has
// its texts side by side. What the tables lack is for `strivane-content check` to find.

#include "platform/data/resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <set>

namespace {

using Tables = std::map<std::string, nlohmann::ordered_json>;

Tables ReadTables(strivane::Resources& resources) {
    Tables tables;
    std::set<std::string> keys;
    for (const std::string& path : resources.List("languages")) {
        for (const auto& [key, texts] : resources.RawDocument(path).AsMap()) {
            if (!keys.insert(key).second) {
                texts.Fail("another file has this key");
            }
            for (const auto& [language, text] : texts.AsMap()) {
                tables[language]["LanguageKeys"].push_back(
                    {{"ID", keys.size()}, {"Key", key}, {"Value", text.AsText()}});
            }
        }
    }
    return tables;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        throw std::runtime_error("expected: DATA-FOLDER TABLE-FOLDER");
    }
    strivane::Resources resources;
    resources.MountFolder(argv[1]);
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (const auto& [language, table] : ReadTables(resources)) {
        std::ofstream file(folder / (language + ".json"));
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file << table.dump(1) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "strivane-languages: " << error.what() << '\n';
    return EXIT_FAILURE;
}
