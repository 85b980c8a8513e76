/*
 * Builds solids from points with normals, laid in rows that AddGrid joins into strips; a sharp box
 * is six faces instead. MakeLathe and MakePrism pass their outlines through WithoutRepeats and
 * then WithNormals, in that order, since an edge of no length has no direction to normalise. The
 * points of a strip must be in place before AddGrid, which covers the latest ones, so the tube's
 * end faces come after it. No state is kept between calls.
 */
#include "platform/render/geometry.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace strivane {
namespace {

/// The cosine of the sharpest turn that is still shaded smoothly: 50 degrees.
constexpr float kSmoothTurn = 0.64f;

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
    /// The move that takes both neighbouring edges outward by one unit.
    Vec2 mitre;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Runs clockwise from +y: 0 degrees gives (0, 1) and 90 gives (1, 0). With the second part used as
// z, it starts at +z and turns toward +x.
Vec2 OnCircle(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

template <class Point>
std::vector<Point> WithoutRepeats(std::vector<Point> points) {
    constexpr float kSamePlace = 1e-5f;
    const auto same = [](const Point& a, const Point& b) { return glm::distance(a, b) < kSamePlace; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    return points;
}

/// The outline with normals to the right of its way; a sharp corner comes twice, once for each edge.
std::vector<OutlinePoint> WithNormals(const std::vector<Vec2>& outline, bool closed) {
    constexpr float kLongestMitre = 3;
    const std::size_t count = outline.size();
    const auto edge = [&](std::size_t from) { return outline[(from + 1) % count] - outline[from]; };
    const auto rightOf = [](Vec2 way) { return glm::normalize(Vec2(way.y, -way.x)); };

    std::vector<OutlinePoint> result;
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        // An open outline has no edge before its first point or after its last, so the one edge
        // there serves as both, and the end gets a single point.
        const Vec2 arriving = edge(closed || i > 0 ? (i + count - 1) % count : i);
        const Vec2 leaving = edge(closed || i + 1 < count ? i : i - 1);
        const Vec2 before = rightOf(arriving);
        const Vec2 after = rightOf(leaving);
        const float agreement = glm::dot(before, after);
        // The division makes the mitre reach one unit past both edges: normals (1, 0) and (0, -1)
        // agree by 0 and give (1, -1). The floor under the divisor keeps it finite where the
        // outline nearly doubles back.
        const Vec2 mitre = (before + after) / std::max(1 + agreement, 1 / kLongestMitre);
        if (agreement > kSmoothTurn) {
            // Weighted by length, so that a long flat side stays flat beside a small rounded edge.
            const Vec2 normal = glm::normalize(before * glm::length(arriving) + after * glm::length(leaving));
            result.push_back({outline[i], normal, mitre});
        } else {
            result.push_back({outline[i], before, mitre});
            result.push_back({outline[i], after, mitre});
        }
    }
    return result;
}

/// Fills the counter-clockwise outline that the points `corners` form in x and y, by cutting off ears.
void FillOutline(Geometry& geometry, std::vector<std::uint32_t> corners) {
    const auto at = [&](std::size_t i) { return Vec2(geometry.points[corners[i % corners.size()]].position); };
    // An ear turns left, and its triangle holds no other corner, not even on its border. A
    // straight corner is none, as its cross product is 0.
    const auto isEar = [&](std::size_t i) {
        const Vec2 a = at(i), b = at(i + 1), c = at(i + 2);
        for (std::size_t other = i + 3; other < i + corners.size(); ++other) {
            const Vec2 p = at(other);
            if (Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0) {
                return false;
            }
        }
        return Cross(b - a, c - b) > 0;
    };
    // Each pass cuts off one corner, so five corners give three passes. Where no ear is found,
    // `ear` equals `count` and wraps round to the first corner, so the loop still ends.
    while (corners.size() >= 3) {
        const std::size_t count = corners.size();
        std::size_t ear = 0;
        while (ear < count && !isEar(ear)) {
            ++ear;
        }
        geometry.AddTriangle(corners[ear % count], corners[(ear + 1) % count], corners[(ear + 2) % count]);
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>((ear + 1) % count));
    }
}

Geometry MakeSharpBox(const Vec3& half) {
    Geometry box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal, u, v;
            normal[axis] = side;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            box.AddFace(
                {(normal - u - v) * half, (normal + u - v) * half, (normal + u + v) * half, (normal - u + v) * half},
                normal);
        }
    }
    return box;
}

} // namespace

Geometry MakeBox(const Vec3& size, float radius, int steps) {
    const Vec3 half = size * 0.5f;
    radius = std::min({radius, half.x, half.y, half.z});
    if (radius <= 0) {
        return MakeSharpBox(half);
    }
    // A sphere cut into eighths, each moved out to its corner.
    Geometry box;
    const int perQuarter = steps + 1;
    const float stepAngle = 90.0f / static_cast<float>(steps);
    // The angle where two quarters meet comes twice, once for the corner on either side, and the
    // strip between the two is a flat side. With 2 steps the rows lie at 0, 45, 90, 90, 135 and
    // 180 degrees.
    const auto angleOf = [&](int i) { return static_cast<float>(i - i / perQuarter) * stepAngle; };
    for (int row = 0; row < 2 * perQuarter; ++row) {
        for (int column = 0; column < 4 * perQuarter; ++column) {
            const Vec2 down = OnCircle(angleOf(row));
            const Vec2 around = OnCircle(angleOf(column));
            const int quarter = column / perQuarter;
            const Vec3 corner(quarter < 2 ? 1 : -1, row < perQuarter ? 1 : -1, quarter % 3 == 0 ? 1 : -1);
            const Vec3 normal(around.x * down.x, down.y, around.y * down.x);
            box.points.push_back({corner * (half - radius) + normal * radius, normal});
        }
    }
    const auto quarter = static_cast<std::uint32_t>(perQuarter);
    box.AddGrid(0, 4 * quarter, true);
    // The first and last rows shrink to four places, `quarter` columns apart: the corners of the
    // flat top and bottom, which the grid leaves open.
    for (const std::uint32_t pole : {0u, box.NextIndex() - 4 * quarter}) {
        box.AddTriangle(pole, pole + quarter, pole + 2 * quarter);
        box.AddTriangle(pole, pole + 2 * quarter, pole + 3 * quarter);
    }
    return box;
}

Geometry MakeLathe(const std::vector<Vec2>& profile, int sides, float arc) {
    constexpr float kOnAxis = 1e-5f;
    constexpr float kBluntTip = 0.8f;
    const bool whole = arc >= 360;
    const int columns = whole ? sides : sides + 1;
    Geometry lathe;
    for (OutlinePoint point : WithNormals(WithoutRepeats(profile), false)) {
        // The columns of a tip on the axis all share one place. If it is blunt they get one
        // upright normal too, so that the shading does not break into wedges; a steep cone keeps
        // its slanted normals.
        if (point.position.x < kOnAxis && std::abs(point.normal.y) > kBluntTip) {
            point.normal = {0, glm::sign(point.normal.y)};
        }
        for (int column = 0; column < columns; ++column) {
            // A whole turn starts half a side on, so that four sides make a box along the axes.
            const float turn = (static_cast<float>(column) + (whole ? 0.5f : 0)) / static_cast<float>(sides);
            const Vec2 out = OnCircle(whole ? 360 * turn : arc * (turn - 0.5f));
            const auto turned = [&](Vec2 flat) { return Vec3(out.x * flat.x, flat.y, out.y * flat.x); };
            lathe.points.push_back({turned(point.position), turned(point.normal)});
        }
    }
    lathe.AddGrid(0, columns, whole);
    return lathe;
}

Geometry MakePrism(std::vector<Vec2> outline, float depth, float bevel) {
    // Closed for a moment, so that a last point that repeats the first goes too.
    outline.push_back(outline.front());
    outline = WithoutRepeats(std::move(outline));
    outline.pop_back();
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Sums to twice the signed area. WithNormals looks to the right, which is outward on a
        // counter-clockwise outline, so a negative sum means that it has to be reversed.
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    const std::vector<OutlinePoint> rim = WithNormals(outline, true);
    const float half = depth / 2;
    bevel = std::min(bevel, half);

    Geometry prism;
    const auto addRing = [&](float z, bool onFace) {
        for (const OutlinePoint& point : rim) {
            prism.points.push_back(onFace ? Geometry::Point{{point.position - point.mitre * bevel, z * half}, {0, 0, z}}
                                          : Geometry::Point{{point.position, z * (half - bevel)}, {point.normal, 0}});
        }
    };
    // From back to front: face, side, side, face. The first and last strips are the bevels, which
    // go in as far as they go up and vanish when `bevel` is 0.
    addRing(-1, true);
    addRing(-1, false);
    addRing(1, false);
    addRing(1, true);
    const auto columns = static_cast<std::uint32_t>(rim.size());
    prism.AddGrid(0, columns, true);
    for (const std::uint32_t face : {0u, 3 * columns}) {
        std::vector<std::uint32_t> corners;
        for (std::uint32_t i = 0; i < columns; ++i) {
            // A sharp corner stands twice in the rim. Its second copy would lie on the border of
            // triangles at the first and keep them from being ears.
            if (i == 0 || rim[i].position != rim[i - 1].position) {
                corners.push_back(face + i);
            }
        }
        FillOutline(prism, std::move(corners));
    }
    return prism;
}

Geometry MakeTube(const std::vector<Vec3>& written, float startRadius, float endRadius, int sides) {
    const std::vector<Vec3> path = WithoutRepeats(written);
    Geometry tube;
    if (path.size() < 2) {
        return tube;
    }
    const std::size_t last = path.size() - 1;
    const auto wayFrom = [&](std::size_t i) { return glm::normalize(path[i + 1] - path[i]); };
    Vec3 side = std::abs(wayFrom(0).y) < 0.9f ? kUp : kRight;
    // Sets a ring at each point, across the middle of the two directions that meet there. The tiny
    // uneven vector leaves something to normalise where the side falls in line with the way.
    for (std::size_t i = 0; i <= last; ++i) {
        // The uneven weights keep a path that doubles back from cancelling out.
        const Vec3 way = glm::normalize(wayFrom(i > 0 ? i - 1 : 0) + 1.001f * wayFrom(std::min(i, last - 1)));
        // Carried along from the last ring, so that the pipe does not twist.
        side = glm::normalize(side - way * glm::dot(side, way) + Vec3(1e-5f, 2e-5f, 3e-5f));
        // Goes by the number of the point, not by length: from 2 to 1 over three points, the
        // middle ring gets 1.5 wherever it lies.
        const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / static_cast<float>(last));
        for (int column = 0; column < sides; ++column) {
            const Vec2 out = OnCircle(360 * (static_cast<float>(column) + 0.5f) / static_cast<float>(sides));
            const Vec3 normal = side * out.x + glm::cross(way, side) * out.y;
            tube.points.push_back({path[i] + normal * radius, normal});
        }
    }
    tube.AddGrid(0, sides, true);
    // The ends need normals along the pipe, so they are separate faces made from the positions of
    // the rings. Ring `end` starts at `end * sides`, as the rings were added first.
    for (const std::size_t end : {std::size_t{0}, last}) {
        std::vector<Vec3> corners;
        for (int column = 0; column < sides; ++column) {
            corners.push_back(tube.points[end * sides + column].position);
        }
        tube.AddFace(corners, end == 0 ? -wayFrom(0) : wayFrom(last - 1));
    }
    return tube;
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& path, int steps) {
    std::vector<Vec3> curve;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 &b = path[i], &c = path[i + 1];
        // A neighbour missing at either end is mirrored from the other side, so a path of two
        // points gives a straight, evenly spaced line.
        const Vec3 a = i > 0 ? path[i - 1] : 2.0f * b - c;
        const Vec3 d = i + 2 < path.size() ? path[i + 2] : 2.0f * c - b;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // A stretch stops short of its last point, which is the next one's first. Three points with 4
    // steps thus give 9. The path must hold at least one point.
    curve.push_back(path.back());
    return curve;
}

} // namespace strivane
