#pragma once

#include "platform/ui/element.h"
#include "platform/ui/picture.h"

namespace strivane::ui {

/// Contain keeps the picture's proportions inside the rectangle; Cover keeps them and crops.
enum class ImageFit { Contain, Cover, Stretch };
/// Where a partly filled image starts. Radial goes clockwise from the top.
enum class FillFrom { Left, Right, Top, Bottom, Radial };
STRIVANE_ENUM(ImageFit, Contain, Cover, Stretch)
STRIVANE_ENUM(FillFrom, Left, Right, Top, Bottom, Radial)

/// A picture, multiplied by `colour`. Without a picture it draws nothing.
class Image : public Graphic {
public:
    Picture picture;
    ImageFit fit = ImageFit::Contain;
    FillFrom fillFrom = FillFrom::Left;
    /// Makes it a nine-slice: these borders, in the picture's own units, keep their size while the middle stretches.
    std::optional<Insets> slice;

    void Paint(Painter& painter) override;

    STRIVANE_FIELDS_AFTER(Graphic, Image, picture, fit, fillFrom, slice)

private:
    /// The filled part of an area.
    Area Filled(const Area& area) const;
    void PaintSliced(Painter& painter) const;
};

} // namespace strivane::ui
