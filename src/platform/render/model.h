#pragma once

#include "platform/data/data_node.h"
#include "platform/render/mesh.h"

#include <deque>
#include <string>

namespace strivane {

/// The meshes of a model file (docs/models.md), joint by joint. Where there is no GL the file is checked and its
/// joints are known, but no mesh is made.
struct Model {
    struct Joint {
        std::string name;
        /// An earlier joint.
        std::size_t parent = 0;
        /// At rest, relative to the parent.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::vector<Mesh> meshes;
    };

    /// The first is the model as a whole.
    std::deque<Joint> joints;

    /// Builds it from an expanded document. Throws a DataError.
    static Model Read(const DataNode& document);
};

/// A field that names a model: its path below "models", or a map of `file` and values for the file's parameters.
/// Equal fields share one model.
struct ModelAsset {
    /// Null for no model.
    std::shared_ptr<const Model> shared;

    static ModelAsset FromData(const DataNode& node);
    /// Throws a DataError.
    static ModelAsset Load(std::string_view name);
};

} // namespace strivane
