#include "check.h"

#include "platform/data/resources.h"
#include "platform/scene/world.h"

#include <fmt/core.h>

namespace strivane {
namespace {

/// The names of the YAML documents below a content folder.
std::vector<std::string> DocumentsIn(std::string_view folder) {
    constexpr std::string_view kEnding = ".yaml";
    std::vector<std::string> names;
    for (const std::string& path : Resources::Get().List(folder)) {
        if (path.ends_with(kEnding)) {
            names.push_back(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - kEnding.size()));
        }
    }
    return names;
}

/// A file whose name starts with an underscore is a fragment, checked through the files that include it.
bool IsFragment(std::string_view name) {
    return name.substr(name.rfind('/') + 1).starts_with('_');
}

} // namespace

void Findings::Try(const std::function<void()>& check) {
    ++_checks;
    try {
        check();
    } catch (const DataError& error) {
        Add(error.what());
    }
}

bool Findings::Report() const {
    for (const std::string& mistake : _mistakes) {
        fmt::print(stderr, "{}\n", mistake);
    }
    fmt::print("Content: {} checks, {} mistakes\n", _checks, _mistakes.size());
    return _mistakes.empty();
}

bool CheckContent() {
    Findings findings;
    std::error_code none;
    for (const auto& bundle : std::filesystem::directory_iterator(InstalledContentFolder() / "bundles", none)) {
        findings.Try([&] { Resources::Get().MountBundle(bundle); });
    }
    for (const std::string& name : DocumentsIn("templates")) {
        if (!IsFragment(name)) {
            findings.Try([&] { World::Get().CheckTemplate(name); });
        }
    }
    for (const std::string& name : DocumentsIn("scenes")) {
        findings.Try([&] { World::Get().CheckScene(name); });
    }
    return findings.Report();
}

} // namespace strivane
