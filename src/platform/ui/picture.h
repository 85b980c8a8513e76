#pragma once

#include "platform/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace strivane {

class DataNode;
struct Bitmap;

/// An SVG or PNG of the content, or a bitmap made while the game runs; or no picture. Cheap to copy, and needs no GL.
class Picture {
public:
    Picture() = default;
    /// "icons/gold" is pictures/icons/gold.svg or .png, or else a PNG that the build made: "flags/tr" is flags/tr.png.
    /// Failing those it is a Photograph in templates/Pictures. No picture when there is no such file.
    static Picture Named(std::string_view name);
    static Picture FromBitmap(Bitmap bitmap);
    /// The empty name is no picture; a missing file is a DataError.
    static Picture FromData(const DataNode& node);

    explicit operator bool() const { return _source != nullptr; }
    /// Its file; empty for a bitmap and for no picture.
    const std::string& Path() const;
    /// Whether it can be drawn sharp at any size.
    bool IsScalable() const { return Path().ends_with(".svg"); }
    /// Its own width and height; a unit square if it is damaged.
    Vec2 Size() const;
    /// Its pixels: at this width if it is scalable, else as they are. Throws a DataError when the file is damaged.
    Bitmap Rasterise(int width) const;

    friend auto operator<=>(const Picture&, const Picture&) = default;

private:
    struct Source;

    std::shared_ptr<Source> _source;
};

} // namespace strivane
