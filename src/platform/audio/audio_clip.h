#pragma once

#include <memory>
#include <string>

namespace strivane {

class DataNode;
struct Sound;

/// A sound by its name in the content's sounds folder, such as "music/menu". The default clip is none: playing it does
/// nothing.
struct AudioClip {
    std::string name;

    /// Throws a DataError when there is no such clip.
    static AudioClip FromData(const DataNode& node);

    /// Null for no clip, and for a damaged one, which is logged. An effect is read once; music takes up memory only
    /// for as long as the result is held.
    std::shared_ptr<const Sound> Load() const;

    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

} // namespace strivane
