/*
 * Draws a picture into its rectangle: plain, partly filled, as a dial or in nine slices. Paint
 * sizes the picture by `fit`, then finds the area it takes up and the part of the picture that
 * shows there. Filled shortens both alike, so a bar is cut off and not squashed. A picture with a
 * `slice` goes to PaintSliced instead, which takes no notice of `fit`.
 */
#include "platform/ui/image.h"

#include "platform/ui/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strivane::ui {
namespace {

Area About(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

void PaintDial(Painter& painter, const Area& area, const Area& uv, const Graphic& image, const gl::Texture* texture) {
    const auto corner = [&](Vec2 share) { return Painter::Corner{area.At(share), image.colour, uv.At(share)}; };
    const auto onEdge = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point out to the square's edge. Turn 0 gives
        // (0.5, 1), the middle of the top, and turn 0.125 gives (1, 1), the upper right corner, so
        // the dial runs clockwise.
        return corner(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // By eighths, so that no triangle cuts a corner.
    for (float turn = 0; turn < image.fill; turn += 0.125f) {
        // The last triangle stops at the fill: 0.3 is drawn as 0 to 0.125, 0.125 to 0.25 and 0.25
        // to 0.3.
        painter.Triangle(corner(Vec2(0.5f)), onEdge(turn), onEdge(std::min(turn + 0.125f, image.fill)), texture);
    }
}

} // namespace

void Image::Paint(Painter& painter) {
    const Area bounds = GetRect().Bounds();
    if (!picture || colour.a <= 0 || fill <= 0 || bounds.IsEmpty()) {
        return;
    }
    if (slice) {
        PaintSliced(painter);
        return;
    }

    const Vec2 scales = bounds.Size() / picture.Size();
    const Vec2 whole = picture.Size() * (fit == ImageFit::Stretch   ? scales
                                         : fit == ImageFit::Contain ? Vec2(std::min(scales.x, scales.y))
                                                                    : Vec2(std::max(scales.x, scales.y)));
    // A picture of 100 by 50 in a square of 100 has scales 1 and 2. Contain keeps it at 100 by 50
    // and shows all of it; the larger scale makes it 200 by 100, of which the middle half of the
    // width shows.
    const Area area = About(bounds.Centre(), glm::min(whole, bounds.Size()));
    const Area uv = About(Vec2(0.5f), area.Size() / whole * Painter::kWholePicture.Size());
    const gl::Texture* texture = painter.TextureOf(picture, whole.x);
    if (texture == nullptr) {
        return;
    }
    if (fillFrom == FillFrom::Radial && fill < 1) {
        PaintDial(painter, area, uv, *this, texture);
    } else {
        painter.Quad(Filled(area), colour, texture, Filled(uv));
    }
}

// From the right, a fill of 0.25 keeps 0.75 to 1 of the width. Radial matches none of the sides
// and gives the whole area.
Area Image::Filled(const Area& area) const {
    const float share = Clamp01(fill);
    const Vec2 from(fillFrom == FillFrom::Right ? 1 - share : 0, fillFrom == FillFrom::Top ? 1 - share : 0);
    const Vec2 to(fillFrom == FillFrom::Left ? share : 1, fillFrom == FillFrom::Bottom ? share : 1);
    return {area.At(from), area.At(to)};
}

void Image::PaintSliced(Painter& painter) const {
    const gl::Texture* texture = painter.TextureOf(picture, picture.Size().x);
    // The fill shortens the rectangle before it is sliced, so a part-filled bar still has both its
    // ends.
    const Area outer = Filled(GetRect().Bounds());
    const Vec2 low(slice->left, slice->bottom);
    const Vec2 high(slice->right, slice->top);
    // Borders that would overlap shrink to meet.
    const Vec2 squeeze = glm::min(outer.Size() / glm::max(slice->Total(), 1.0f), 1.0f);
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, and the two inner
    // lines coincide.
    const Vec2 lines[] = {outer.min, outer.min + low * squeeze, outer.max - high * squeeze, outer.max};
    const Area& whole = Painter::kWholePicture;
    // Taken from the full borders, so squeezed corners are drawn smaller and not cropped.
    const Vec2 uvs[] = {whole.min, whole.At(low / picture.Size()), whole.At(1.0f - high / picture.Size()), whole.max};
    for (int cell = 0; cell < 9 && texture != nullptr; ++cell) {
        // Cells run along the rows from the lower left: cell 5 is column 2 of row 1, the right
        // edge.
        const int x = cell % 3;
        const int y = cell / 3;
        const auto cellOf = [&](const Vec2* at) { return Area{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
        painter.Quad(cellOf(lines), colour, texture, cellOf(uvs));
    }
}

} // namespace strivane::ui
