#include "platform/ui/box.h"

#include "platform/ui/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strivane::ui {
namespace {

struct Shade {
    Colour top;
    Colour bottom = top;

    Shade Clear() const { return {top.WithAlpha(0), bottom.WithAlpha(0)}; }
};

/// A rounded rectangle's outline, which can be drawn at any distance in or out. Soft edges are thin bands that run out
/// to nothing, so the pixels inside cost no more than a plain colour.
class Outline {
public:
    /// `grain` is the size of the smallest flaw that would show, and decides how finely the corners are cut.
    Outline(Painter& painter, const Area& area, float radius, float grain)
        : _painter(painter),
          _area(area),
          _halfSide(std::min(area.Size().x, area.Size().y) / 2),
          _radius(std::min(radius, _halfSide)),
          _perCorner(std::clamp(static_cast<int>(std::sqrt(_radius / grain) * 1.1f), 3, kMostPerCorner)) {
        const float step = std::numbers::pi_v<float> / 2 / static_cast<float>(_perCorner);
        for (int i = 0; i < Count(); ++i) {
            const float angle = static_cast<float>(i - i / (_perCorner + 1)) * step;
            _outward[i] = {std::sin(angle), std::cos(angle)};
        }
    }

    void Fill(float distance, const Shade& shade) const {
        // In level strips, which waste fewer of a rasteriser's tiles than a fan's long slivers.
        for (int i = 0; i < Count() / 2 - 1; ++i) {
            Quad(At(i, distance, shade), At(i + 1, distance, shade), At(Count() - 2 - i, distance, shade),
                 At(Count() - 1 - i, distance, shade));
        }
    }

    void Band(float inner, const Shade& innerShade, float outer, const Shade& outerShade) const {
        for (int i = 0; i < Count(); ++i) {
            const int next = (i + 1) % Count();
            Quad(At(i, inner, innerShade), At(next, inner, innerShade), At(next, outer, outerShade),
                 At(i, outer, outerShade));
        }
    }

private:
    static constexpr int kMostPerCorner = 24;

    int Count() const { return 4 * (_perCorner + 1); }

    /// Clockwise from the right end of the top edge.
    Painter::Corner At(int index, float distance, const Shade& shade) const {
        static const Vec2 kCorners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
        const int corner = index / (_perCorner + 1);
        const float grown = std::max(distance, -_halfSide);
        const float radius = std::max(_radius + grown, 0.0f);
        const Vec2 point = _area.Grown(grown - radius).At(kCorners[corner]) + _outward[index] * radius;
        return {point, Lerp(shade.bottom, shade.top, (point.y - _area.min.y) / _area.Size().y)};
    }

    void Quad(const Painter::Corner& a, const Painter::Corner& b, const Painter::Corner& c,
              const Painter::Corner& d) const {
        _painter.Triangle(a, b, c);
        _painter.Triangle(a, c, d);
    }

    Painter& _painter;
    Area _area;
    float _halfSide;
    float _radius;
    int _perCorner;
    std::array<Vec2, 4 * (kMostPerCorner + 1)> _outward;
};

/// What lies deeper within the outline than `seenDepth` is left out.
void PaintShadow(const Outline& outline, float blur, Colour colour, float seenDepth) {
    const Shade full{colour};
    const Shade faint{colour.WithAlpha(colour.a * 0.25f)};
    if (seenDepth > blur / 2) {
        outline.Band(-seenDepth, full, -blur / 2, full);
    }
    outline.Band(-blur / 2, full, blur / 3, faint);
    outline.Band(blur / 3, faint, blur, faint.Clear());
}

} // namespace

void Box::Paint(Painter& painter) {
    Area area = GetRect().Bounds();
    area.max.x = Lerp(area.min.x, area.max.x, fill);
    if (area.IsEmpty() || colour.a <= 0) {
        return;
    }
    const auto faded = [&](Colour part) { return part.WithAlpha(part.a * colour.a); };
    if (shadow > 0) {
        // A solid box hides all of its shadow but the part that the offset brings out.
        const bool solid = !hollow && painter.Alpha() * faded(bottom.value_or(kWhite)).a >= 1 && rimColour.a >= 1;
        const float seenDepth = solid ? glm::length(shadowOffset) : area.Size().y;
        const Area cast{area.min + shadowOffset, area.max + shadowOffset};
        PaintShadow({painter, cast, radius, std::max(shadow / 4, painter.PixelWidth())}, shadow, faded(shadowColour),
                    seenDepth);
    }

    const Shade face = bottom ? Shade{colour, faded(*bottom)}
                              : Shade{Lerp(colour, faded(kWhite), gradient), Lerp(colour, faded(kBlack), gradient / 2)};
    // Square corners need no soft edge, and a backdrop must reach the screen's last pixel.
    const float soft = radius > 0 || rim > 0 ? painter.PixelWidth() / 2 : 0;
    const Outline outline(painter, area, radius, painter.PixelWidth());
    const Shade edge = rim > 0 ? Shade{faded(rimColour)} : face;
    if (!hollow) {
        outline.Fill(-rim - soft, face);
    }
    if (rim > 0) {
        const float innerEdge = std::min(-rim + soft, -soft);
        outline.Band(-rim - soft, hollow ? edge.Clear() : face, innerEdge, edge);
        outline.Band(innerEdge, edge, -soft, edge);
    }
    if (soft > 0) {
        outline.Band(-soft, edge, soft, edge.Clear());
    }
}

} // namespace strivane::ui
