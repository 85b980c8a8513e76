/*
 * Finds pictures by name and gives their size and pixels, whichever kind of source they have. A
 * Picture is a shared pointer to a Source, and the source's path decides how it is read: an empty
 * path means a bitmap in memory, a template is photographed, and other files are decoded or
 * rasterised. Size tries the cheap ways of measuring first and falls back on Rasterise.
 */
#include "platform/ui/picture.h"

#include "platform/data/resources.h"
#include "platform/render/bitmap.h"
#include "platform/ui/photograph.h"

#include <fmt/core.h>

#include <sstream>

namespace strivane {
namespace {

/// Read from the view box, which spares drawing a large picture only to measure it.
std::optional<Vec2> ViewBoxSize(const std::string& svg) {
    constexpr std::string_view kAttribute = "viewBox=";
    const std::size_t start = svg.find(kAttribute);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream numbers(svg.substr(start + kAttribute.size()));
    Vec2 corner;
    Vec2 size;
    // The ignore skips the opening quote, so "0 0 24 32" gives 24 by 32. Numbers parted by commas
    // fail to read, and the caller then measures the drawn picture instead.
    numbers.ignore() >> corner.x >> corner.y >> size.x >> size.y;
    return numbers && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

/// A soft picture asks, with `data-sharpness`, for only this share of the pixels across that it covers.
float SharpnessOf(const std::string& svg) {
    constexpr std::string_view kAttribute = "data-sharpness=\"";
    const std::size_t start = svg.find(kAttribute);
    float share = 0;
    if (start != std::string::npos) {
        std::istringstream(svg.substr(start + kAttribute.size())) >> share;
    }
    // A missing, unreadable or out-of-range share counts as full sharpness.
    return share > 0 && share < 1 ? share : 1;
}

/// The template that a picture's file is, if it is one.
std::optional<std::string_view> TemplateOf(std::string_view path) {
    constexpr std::string_view kFolder = "templates/", kEnding = ".yaml";
    if (!path.starts_with(kFolder) || !path.ends_with(kEnding)) {
        return std::nullopt;
    }
    // "templates/Pictures/hero.yaml" gives "Pictures/hero". The result is a view into the
    // argument, which must outlive it.
    return path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size());
}

} // namespace

// Shared by all copies of a picture, so a size that one of them works out serves the rest.
struct Picture::Source {
    std::string path;
    Bitmap bitmap;
    std::optional<Vec2> size;
};

Picture Picture::Named(std::string_view name) {
    Resources& resources = Resources::Get();
    Picture picture;
    // The order is the precedence: an SVG hides a PNG of the same name, and a template is used
    // only when no image file exists.
    for (const std::string& path : {fmt::format("pictures/{}.svg", name), fmt::format("pictures/{}.png", name),
                                    fmt::format("{}.png", name), fmt::format("templates/Pictures/{}.yaml", name)}) {
        if (resources.Exists(path)) {
            picture._source = resources.Cached<Source>(path, [&] { return std::make_shared<Source>(Source{path}); });
            break;
        }
    }
    return picture;
}

Picture Picture::FromBitmap(Bitmap bitmap) {
    Picture picture;
    // Pictures compare by their source's address, so two made from equal bitmaps still differ.
    picture._source = std::make_shared<Source>(Source{.bitmap = std::move(bitmap)});
    return picture;
}

Picture Picture::FromData(const DataNode& node) {
    if (node.AsText().empty()) {
        return {};
    }
    Picture picture = Named(node.AsText());
    if (!picture) {
        node.Fail(fmt::format("there is no picture '{}'", node.AsText()));
    }
    return picture;
}

const std::string& Picture::Path() const {
    static const std::string none;
    return _source ? _source->path : none;
}

// Must be called on a picture, since _source is dereferenced at once. The answer is stored in the
// source; after a DataError the unit square is stored too, so a damaged file is not read again for
// its size.
Vec2 Picture::Size() const try {
    if (!_source->size && IsScalable()) {
        _source->size = ViewBoxSize(Resources::Get().Read(Path()));
    }
    if (const auto photograph = TemplateOf(Path()); photograph && !_source->size) {
        _source->size = Photograph::SizeOf(*photograph);
    }
    if (!_source->size) {
        const Bitmap bitmap = Rasterise(0);
        _source->size = Vec2(bitmap.width, bitmap.height);
    }
    return *_source->size;
} catch (const DataError&) {
    // Whoever draws it reports the damage.
    return _source->size.emplace(1);
}

// The width matters only to an SVG. A PictureError leaves as a DataError that names the file.
Bitmap Picture::Rasterise(int width) const try {
    if (Path().empty()) {
        return _source->bitmap;
    }
    if (const auto photograph = TemplateOf(Path())) {
        return Photograph::Take(*photograph);
    }
    const std::string bytes = Resources::Get().Read(Path());
    if (!IsScalable()) {
        return Bitmap::Decode(bytes);
    }
    // A sharpness of 0.5 turns a width of 400 into 200 pixels.
    return Bitmap::RasteriseSvg(bytes, static_cast<int>(static_cast<float>(width) * SharpnessOf(bytes)));
} catch (const PictureError& error) {
    throw DataError(fmt::format("{}: {}", Path(), error.what()));
}

} // namespace strivane
