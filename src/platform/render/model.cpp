/*
 * Turns a model document into joints with painted meshes, walking the entries from the top down.
 * ReadEntry reads an entry's fields, works out the frame its shape belongs in, adds the shape once
 * for each matrix of that frame, then hands frame and paint to the children. ModelAsset sits in
 * front of this: it spells a field into a cache key, and on a miss expands the variant and reads
 * the result. Joints are appended as they are met, so a parent's index is below its child's.
 */
#include "platform/render/model.h"

#include "platform/data/expander.h"
#include "platform/data/read_data.h"
#include "platform/data/resources.h"
#include "platform/render/paint.h"
#include "platform/render/window.h"

namespace strivane {
namespace {

constexpr float kMostDetail = 4;

enum class Axis { X, Y, Z };
STRIVANE_ENUM(Axis, X, Y, Z)

/// What any entry of a model has, be it a shape, a group or both.
struct Group {
    std::string name;
    bool joint = false;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::optional<Axis> mirror;
    DataNode children;

    STRIVANE_FIELDS(Group, name, joint, position, rotation, scale, mirror, children)
};

/// Reads the entry if the record has a field of its name.
template <class Record>
bool TryField(const DataNode::Entry& entry, Record& record) {
    bool known = false;
    ForEachField<Record>([&](std::string_view name, auto field) {
        if (!known && name == entry.first) {
            ReadData(entry.second, record.*field);
            known = true;
        }
    });
    return known;
}

/// Where an entry goes: into a joint's meshes, once for each matrix.
struct Frame {
    // The default is the model as a whole, unmoved. EnterJoint compares with it to tell whether a
    // group has moved what lies inside.
    std::size_t joint = 0;
    std::vector<Mat4> matrices{Mat4()};
};

void ReadEntryFields(const DataNode& node, Group& group, Shape& shape, Paint& paint) {
    // A gradient belongs to its colour, and is not handed down past a new one.
    if (node.Find("colour") != nullptr) {
        // This runs before the fields are read, so a bottom given in the same entry as the colour
        // still counts.
        paint.bottom.reset();
    }
    for (const DataNode::Entry& entry : node.AsMap()) {
        if (entry.first == "size" && entry.second.IsList() && entry.second.AsList().size() == 2) {
            // A size of [2, 3] becomes (2, 3, 0).
            shape.size = Vec3(ReadAs<Vec2>(entry.second), 0);
        } else if (!TryField(entry, group) && !TryField(entry, paint) && !TryField(entry, shape)) {
            entry.second.Fail("unknown field");
        }
    }
    // The checks come after the loop, so they see the finished values whatever order the fields
    // stand in.
    if (const std::string_view mistake = shape.Mistake(); !mistake.empty()) {
        node.Fail(mistake);
    }
    if (paint.detail <= 0 || paint.detail > kMostDetail) {
        node.Fail("detail is above 0 and at most 4");
    }
}

Frame EnterJoint(const DataNode& node, const Group& group, const Frame& outer, Model& model) {
    // A joint stores one placement relative to its parent joint, which leaves no room for a
    // group's matrix or for a mirrored twin.
    if (group.name.empty() || group.mirror || outer.matrices != Frame().matrices) {
        node.Fail("a joint needs a name, is not mirrored, and lies in no moved group but another joint");
    }
    model.joints.push_back({group.name, outer.joint, group.position, group.rotation, group.scale});
    // The matrices start again from the identity, because shapes inside are placed in the joint's
    // own space.
    return {.joint = model.joints.size() - 1};
}

Frame EnterGroup(const DataNode& node, const Group& group, const Frame& outer) {
    constexpr std::size_t kMostImages = 16;
    Frame inner{outer.joint, {}};
    const Mat4 placement = Compose(group.position, group.rotation, group.scale);
    for (const Mat4& matrix : outer.matrices) {
        inner.matrices.push_back(matrix * placement);
        if (group.mirror) {
            Mat4 flip;
            // The flip is applied after the placement, so the position is mirrored as well: with
            // mirror X, a group at x = 2 also appears at x = -2. Each mirror doubles the images,
            // so four within each other give 16 and a fifth is refused.
            flip[static_cast<int>(*group.mirror)] *= -1;
            inner.matrices.push_back(matrix * flip * placement);
        }
    }
    if (inner.matrices.size() > kMostImages) {
        node.Fail("too many mirrors within each other");
    }
    return inner;
}

// The paint is a copy: what an entry sets reaches its children but not its siblings.
void ReadEntry(const DataNode& node, const Frame& outer, Paint paint, Model& model) {
    Group group;
    Shape shape;
    ReadEntryFields(node, group, shape, paint);
    const Frame frame = group.joint ? EnterJoint(node, group, outer, model) : EnterGroup(node, group, outer);
    // Without a window the shape's fields have still been read and checked by now.
    if (shape.shape && Window::Exists()) {
        for (const Mat4& matrix : frame.matrices) {
            AddPaintedShape(model.joints[frame.joint].meshes, shape, paint, matrix);
        }
    }
    for (const DataNode& child : group.children.AsList()) {
        ReadEntry(child, frame, paint, model);
    }
}

/// Appends a text that is the same only for the same data.
void Spell(const DataNode& node, std::string& text) {
    text += '(';
    if (node.IsMap()) {
        for (const auto& [key, value] : node.AsMap()) {
            Spell(value, text += key);
        }
    } else if (node.IsList()) {
        for (const DataNode& item : node.AsList()) {
            Spell(item, text);
        }
    } else {
        text += node.AsText();
    }
    text += ')';
}

// A plain name becomes an include without arguments. A map such as {file: lamp, colour: red}
// becomes {include: lamp, with: {colour: red}}, and keeps the field's place for error messages.
DataNode ExpandVariant(const DataNode& node) {
    std::vector<DataNode::Entry> arguments = node.IsMap() ? node.AsMap() : std::vector<DataNode::Entry>();
    std::erase_if(arguments, [](const DataNode::Entry& entry) { return entry.first == "file"; });
    const DataNode include = DataNode::Map({{"include", node.IsMap() ? node.At("file") : node},
                                            {"with", DataNode::Map(std::move(arguments), node.Where())}},
                                           node.Where());
    return Expander(Resources::Get(), "models").Expand(include);
}

} // namespace

Model Model::Read(const DataNode& document) {
    Model model;
    // Joint 0 has to exist first, since the default Frame puts shapes there.
    model.joints.emplace_back();
    ReadEntry(document, {}, {}, model);
    return model;
}

ModelAsset ModelAsset::FromData(const DataNode& node) {
    if (node.IsNull()) {
        return {};
    }
    std::string key;
    Spell(node, key);
    return {
        Resources::Get().Cached<Model>(key, [&] { return std::make_shared<Model>(Model::Read(ExpandVariant(node))); })};
}

ModelAsset ModelAsset::Load(std::string_view name) {
    // Going through FromData gives this the same cache key as a field with the same plain name.
    return FromData(DataNode::Scalar(std::string(name), {std::make_shared<const std::string>("models")}));
}

} // namespace strivane
