/*
 * Reads insets and anchors from data, and finds the upright bounds of a transformed area. Both
 * readers accept a list of numbers; an anchor can also be given by name.
 */
#include "platform/ui/area.h"

#include "platform/data/read_data.h"

namespace strivane::ui {

Insets Insets::FromData(const DataNode& node) {
    // Two numbers serve opposite sides: [10, 4] gives 10 left and right, 4 top and bottom.
    if (node.IsList() && node.AsList().size() == 2) {
        const auto both = ReadAs<Vec2>(node);
        return {both.x, both.y, both.x, both.y};
    }
    const auto sides = ReadAs<Vec4>(node);
    return {sides[0], sides[1], sides[2], sides[3]};
}

Area Area::Transformed(const Mat4& matrix) const {
    const Vec2 centre(TransformPoint(matrix, Vec3(Centre(), 0)));
    // Half the bounds' size. Absolute values keep rotated or mirrored sides from cancelling out: a
    // 40 by 20 area turned by 90 degrees reaches 10 across and 20 up, so it becomes 20 by 40.
    const Vec2 reach = (glm::abs(Vec2(matrix[0])) * Size().x + glm::abs(Vec2(matrix[1])) * Size().y) / 2.0f;
    return {centre - reach, centre + reach};
}

Anchor Anchor::FromData(const DataNode& node) {
    if (node.IsList()) {
        const auto shares = ReadAs<Vec4>(node);
        return {{shares[0], shares[1]}, {shares[2], shares[3]}};
    }
    // Built on the first call that gets here, then reused.
    static const std::map<std::string, Anchor> kNamed{
        {"centre", {{0.5, 0.5}, {0.5, 0.5}}},  {"left", {{0, 0.5}, {0, 0.5}}},
        {"right", {{1, 0.5}, {1, 0.5}}},       {"top", {{0.5, 1}, {0.5, 1}}},
        {"bottom", {{0.5, 0}, {0.5, 0}}},      {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},       {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},    {"fill", Fill()},
        {"fill-top", {{0, 1}, {1, 1}}},        {"fill-middle", {{0, 0.5}, {1, 0.5}}},
        {"fill-bottom", {{0, 0}, {1, 0}}},     {"fill-left", {{0, 0}, {0, 1}}},
        {"fill-centre", {{0.5, 0}, {0.5, 1}}}, {"fill-right", {{1, 0}, {1, 1}}},
    };
    const auto found = kNamed.find(node.AsText());
    if (found == kNamed.end()) {
        node.Fail("there is no anchor '" + node.AsText() + "'");
    }
    return found->second;
}

} // namespace strivane::ui
