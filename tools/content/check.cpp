/*
 * Loads the mounted content piece by piece and gathers what fails as a list of mistakes.
 * CheckContent passes each load to Findings::Try, so that one bad file does not keep the next from
 * being checked. Bundles are mounted first, as the listings after them come from the same
 * Resources.
 */
#include "check.h"

#include "language_check.h"
#include "platform/data/resources.h"
#include "platform/render/bitmap.h"
#include "platform/render/model.h"
#include "platform/scene/world.h"
#include "platform/ui/picture.h"

#include <fmt/core.h>

namespace strivane {
namespace {

void CheckPicture(const std::filesystem::path& path) {
    constexpr int kTrialWidth = 32;
    const Picture picture = Picture::Named(path.lexically_relative("pictures").replace_extension().string());
    if (!picture) {
        throw DataError(path.string() + ": a picture is an SVG or a PNG file");
    }
    picture.Rasterise(kTrialWidth);
}

} // namespace

// Names keep their subfolders: for "scenes", scenes/race/track.yaml gives race/track, while
// scenes/race/_lights.yaml is passed over.
std::vector<std::string> DocumentsIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::filesystem::path path : Resources::Get().List(folder)) {
        if (path.extension() == ".yaml" && !path.filename().string().starts_with('_')) {
            names.push_back(path.lexically_relative(folder).replace_extension());
        }
    }
    return names;
}

// Other exceptions than DataError pass through and end the whole run. A check is counted before it
// runs, so a failed one is in the total.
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
    // With an error code given, a missing bundles folder makes an empty range instead of an
    // exception.
    std::error_code none;
    for (const auto& bundle : std::filesystem::directory_iterator(InstalledContentFolder() / "bundles", none)) {
        findings.Try([&] { Resources::Get().MountBundle(bundle); });
    }
    for (const std::filesystem::path path : Resources::Get().List("pictures")) {
        findings.Try([&] { CheckPicture(path); });
    }
    for (const std::string& name : DocumentsIn("models")) {
        findings.Try([&] { ModelAsset::Load(name); });
    }
    for (const std::string& name : DocumentsIn("templates")) {
        findings.Try([&] { World::Get().CheckTemplate(name); });
    }
    for (const std::string& name : DocumentsIn("scenes")) {
        findings.Try([&] { World::Get().CheckScene(name); });
    }
    CheckLanguages(STRIVANE_SOURCES, findings);
    return findings.Report();
}

} // namespace strivane
