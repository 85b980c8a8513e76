/*
 * Checks a clip's name when content is read and decodes its WAV file when it is loaded, reading
 * names under music/ anew each time and passing the others through the resource cache.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound.h"
#include "platform/base/log.h"
#include "platform/data/resources.h"

namespace strivane {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("sounds/{}.wav", name);
}

// The try covers both reading and decoding, so a DataError from either ends as null.
std::shared_ptr<const Sound> Read(std::string_view name) try {
    const std::string path = PathOf(name);
    return std::make_shared<Sound>(DecodeWav(Resources::Get().Read(path), path));
} catch (const DataError& error) {
    LogError("{}", error.what());
    return nullptr;
}

} // namespace

AudioClip AudioClip::FromData(const DataNode& node) {
    const std::string& name = node.AsText();
    // Looks only for the file; damage in it shows when it is loaded.
    if (!name.empty() && !Resources::Get().Exists(PathOf(name))) {
        node.Fail(fmt::format("there is no sound '{}'", name));
    }
    return {name};
}

std::shared_ptr<const Sound> AudioClip::Load() const {
    if (name.empty()) {
        return nullptr;
    }
    if (name.starts_with("music/")) {
        return Read(name);
    }
    return Resources::Get().Cached<const Sound>(name, [this] { return Read(name); });
}

} // namespace strivane
