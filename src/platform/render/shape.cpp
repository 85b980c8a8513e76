/*
 * Turns a described shape into triangles: most kinds first become a profile or a path of points,
 * which the lathe, tube or prism maker sweeps into geometry, and a transform then stretches or
 * turns the result. `Tessellate` picks the maker by kind, then removes sides, tapers and stands
 * the shape up, in that order. It counts on fields for which `Mistake` returns nothing.
 */
#include "platform/render/shape.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace strivane {
namespace {

constexpr int kMostSides = 96;
constexpr int kMostSmoothing = 16;
constexpr std::size_t kMostPoints = 256;

// A given number of sides wins and ignores `detail`. Otherwise it grows with the root of the
// radius and is rounded to an even number from 4 to 96: a radius of 0.25 at detail 1 suits 5 + 9 *
// 0.5 = 9.5, which becomes 10.
int SidesFor(const Shape& shape, float radius, float detail) {
    constexpr float kFewest = 5, kPerRootMetre = 9, kMost = 18;
    const float suited = std::min(kFewest + kPerRootMetre * std::sqrt(std::max(radius, 0.0f)), kMost) * detail;
    return shape.sides > 0 ? shape.sides : std::clamp(2 * static_cast<int>(std::lround(suited / 2)), 4, kMostSides);
}

/// Appends a piece of a circle; the angles count up from its outermost point.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so this adds `steps` + 1 points; `steps` must be above 0, as it
    // divides.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        profile.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

/// The shapes that are turned about y and then stretched to their size.
Geometry MakeRound(const Shape& shape, float detail) {
    // Keeps the radius above 0 for a shape without width, since the scales below divide by it.
    constexpr float kLeast = 1e-4f;
    // The profile is made for the narrower width and the transform widens the other: a size of 2,
    // 1, 1 gives a radius of 0.5 and scales x by 2 and z by 1.
    const float radius = std::max(std::min(shape.size.x, shape.size.z) / 2, kLeast);
    const int sides = SidesFor(shape, std::max(shape.size.x, shape.size.z) / 2, detail);
    const int quarter = std::max(2, (sides + 2) / 4);
    const float half = shape.size.y / 2;
    float height = 1;

    std::vector<Vec2> profile;
    if (shape.shape == ShapeKind::Sphere) {
        AddArc(profile, {}, radius, -90, 90, 2 * quarter);
        height = half / radius;
    } else if (shape.shape == ShapeKind::Dome) {
        // The profile is as high as its radius and lies evenly about y = 0, so the stretch below
        // gives it the full height, still centred.
        profile.emplace_back(0, -radius / 2);
        AddArc(profile, {0, -radius / 2}, radius, 0, 90, quarter);
        height = shape.size.y / radius;
    } else if (shape.shape == ShapeKind::Cone) {
        profile = {{0, -half}, {radius, -half}, {2 * kLeast, half}};
    } else {
        const bool capsule = shape.shape == ShapeKind::Capsule;
        // An edge can't be rounder than the radius or half the height, or the two arcs would
        // cross. A capsule of size 1, 2, 1 gets edges of 0.5 and a straight wall of 1 between
        // them.
        const float edge = std::min({capsule ? radius : shape.round, radius, half});
        const int steps = capsule ? quarter : std::max(1, static_cast<int>(std::lround(detail)));
        profile.emplace_back(0, -half);
        AddArc(profile, {radius - edge, edge - half}, edge, -90, 0, steps);
        AddArc(profile, {radius - edge, half - edge}, edge, 0, 90, steps);
        profile.emplace_back(0, half);
    }
    Geometry geometry = MakeLathe(profile, sides, shape.arc);
    geometry.Transform(Compose({}, {}, {shape.size.x / 2 / radius, height, shape.size.z / 2 / radius}));
    return geometry;
}

/// Stands in x and y; an arc is centred on the top.
Geometry MakeTorus(const Shape& shape, float detail) {
    constexpr float kLongWayRound = 1.5f;
    const float turn = static_cast<float>(SidesFor(shape, shape.radius, detail * kLongWayRound));
    // An arc gets its share of the sides of a whole turn, and at least 3: of 20 sides, 90 degrees
    // take 5.
    const int steps = std::max(3, static_cast<int>(std::ceil(turn * shape.arc / 360)));
    const int across = SidesFor({}, shape.thickness / 2, detail);
    std::vector<Vec2> circle;
    if (shape.arc < 360) {
        AddArc(circle, {}, shape.radius, 90 - shape.arc / 2, 90 + shape.arc / 2, steps);
        std::vector<Vec3> path;
        for (const Vec2& point : circle) {
            path.emplace_back(point, 0);
        }
        return MakeTube(path, shape.thickness / 2, shape.thickness / 2, across);
    }
    // A whole ring is a small circle turned about y, which closes on itself. It comes out lying
    // flat, hence the quarter turn about x below.
    AddArc(circle, {shape.radius, 0}, shape.thickness / 2, -180, 180, std::max(across, 8));
    Geometry ring = MakeLathe(circle, steps);
    ring.Transform(Compose({}, FromEuler({90, 0, 0}), Vec3(1)));
    return ring;
}

/// A disc that faces +z. A halo has rings, for its fading, and faces both ways.
Geometry MakeDisc(const Shape& shape, float detail) {
    const bool halo = shape.shape == ShapeKind::Halo;
    const std::vector<Vec2> profile =
        halo ? std::vector<Vec2>{{1, 0}, {0.6f, 0}, {0.3f, 0}, {0, 0}} : std::vector<Vec2>{{1, 0}, {0, 0}};
    Geometry disc = MakeLathe(profile, SidesFor(shape, shape.size.x / 2, detail), shape.arc);
    // The disc is made flat in x and z and only then turned upright, so the height goes into the
    // scale's z.
    disc.Transform(Compose({}, FromEuler({-90, 180, 0}), {shape.size.x / 2, 1, shape.size.y / 2}));
    // The count is taken beforehand because the loop appends to the list it reads. The corners are
    // copied for the same reason: growing the list may move it.
    for (std::size_t i = 0, count = disc.triangles.size(); halo && i < count; ++i) {
        const auto [a, b, c] = disc.triangles[i];
        disc.triangles.push_back({a, c, b});
    }
    return disc;
}

Geometry MakeForm(const Shape& shape, float detail) {
    const Vec3 half = shape.size * 0.5f;
    // The kind must be set by now; `Mistake` has no message for an empty one.
    switch (*shape.shape) {
    case ShapeKind::Box:
        return MakeBox(shape.size, shape.round, std::max(1, static_cast<int>(std::lround(detail * 1.4f))));
    case ShapeKind::Torus:
        return MakeTorus(shape, detail);
    case ShapeKind::Lathe: {
        const float widest = std::ranges::max(shape.points, {}, [](Vec2 point) { return point.x; }).x;
        return MakeLathe(shape.points, SidesFor(shape, widest, detail), shape.arc);
    }
    case ShapeKind::Prism:
        return MakePrism(shape.points, shape.depth, shape.round);
    case ShapeKind::Tube:
        // The taper's x narrows the tube along its path, so `Tessellate` leaves tubes out of its
        // own taper.
        return MakeTube(SmoothPath(shape.path, shape.smooth), shape.thickness / 2, shape.thickness / 2 * shape.taper.x,
                        SidesFor(shape, shape.thickness / 2, detail));
    case ShapeKind::Quad: {
        Geometry quad;
        quad.AddFace({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}},
                     kForward);
        return quad;
    }
    case ShapeKind::Disc:
    case ShapeKind::Halo:
        return MakeDisc(shape, detail);
    default:
        return MakeRound(shape, detail);
    }
}

// Sides come in pairs for x, y and z with the negative one first, so the enum's order matters:
// `Top` is 3, which gives axis 1 and +1. Only triangles within about 8 degrees of that direction
// go, so a rounded edge mostly stays.
void RemoveSide(Geometry& geometry, Side side) {
    constexpr float kFacesIt = 0.99f;
    const int index = static_cast<int>(side);
    Vec3 outward;
    outward[index / 2] = index % 2 == 0 ? -1 : 1;
    std::erase_if(geometry.triangles, [&](const Geometry::Triangle& triangle) {
        return glm::dot(glm::normalize(geometry.FacingOf(triangle)), outward) > kFacesIt;
    });
}

} // namespace

std::string_view Shape::Mistake() const {
    if (std::min({size.x, size.y, size.z, round, radius, thickness, depth, taper.x, taper.y}) < 0) {
        return "a measure is below 0";
    }
    // No sides at all, 0, leaves the choice to `SidesFor`. The messages repeat the limits as text,
    // so change them together with the constants.
    if ((sides != 0 && sides < 3) || sides > kMostSides || smooth < 1 || smooth > kMostSmoothing) {
        return "sides are 3 to 96, and smooth is 1 to 16";
    }
    if (arc <= 0 || arc > 360) {
        return "an arc is above 0 and at most 360";
    }
    if (std::max(points.size(), path.size()) > kMostPoints) {
        return "a shape has at most 256 points";
    }
    if ((shape == ShapeKind::Lathe && points.size() < 2) || (shape == ShapeKind::Prism && points.size() < 3)) {
        return "a lathe needs 2 points or more, a prism 3";
    }
    return shape == ShapeKind::Tube && path.size() < 2 ? "a tube needs a path of 2 points or more" : "";
}

Geometry Shape::Tessellate(float detail) const {
    Geometry geometry = MakeForm(*this, detail);
    // Sides go before the taper, which may tilt them too far to be recognised.
    for (const Side side : omit) {
        RemoveSide(geometry, side);
    }
    if (taper != Vec2(1) && shape != ShapeKind::Tube) {
        geometry.Taper(taper);
    }
    // Comes last, since it needs the lowest point of the finished form.
    if (stand) {
        geometry.Transform(Compose({0, -geometry.Extent().low.y, 0}, {}, Vec3(1)));
    }
    return geometry;
}

} // namespace strivane
