#pragma once

#include "platform/physics/volume.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace strivane {

/// Finds the volumes near a place in logarithmic time.
class VolumeTree {
public:
    /// Enters the volume, or follows it to where it is now.
    void Place(Volume& volume) {
        const Bounds& bounds = volume.GetBounds();
        btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(bounds.low), ToBullet(bounds.high));
        if (volume.leaf == nullptr) {
            volume.leaf = _tree.insert(box, &volume);
            ++_disorder;
        } else if (volume.role != Volume::Role::Still) {
            _tree.update(volume.leaf, box, kRoomToMove);
        } else {
            _tree.update(volume.leaf, box);
            ++_disorder;
        }
    }

    void Remove(Volume& volume) {
        if (volume.leaf != nullptr) {
            _tree.remove(std::exchange(volume.leaf, nullptr));
        }
    }

    /// Volumes that arrive in a row, as a road's do, leave the tree a list until this is called.
    void Balance() {
        if (_disorder > kMostDisorder) {
            _disorder = 0;
            _tree.optimizeTopDown(kSmallestSplit);
        }
    }

    /// Calls `visit(volume)` for at least every volume whose bounds meet these.
    template <class Visitor>
    void Near(const Bounds& bounds, const Visitor& visit) const {
        if (_tree.m_root != nullptr) {
            Descend(*_tree.m_root, btDbvtVolume::FromMM(ToBullet(bounds.low), ToBullet(bounds.high)), visit);
        }
    }

private:
    static constexpr float kRoomToMove = 1;
    static constexpr int kMostDisorder = 48;
    static constexpr int kSmallestSplit = 4;

    template <class Visitor>
    static void Descend(const btDbvtNode& node, const btDbvtVolume& box, const Visitor& visit) {
        if (!Intersect(node.volume, box)) {
            return;
        }
        if (node.isleaf()) {
            visit(*static_cast<Volume*>(node.data));
        } else {
            Descend(*node.childs[0], box, visit);
            Descend(*node.childs[1], box, visit);
        }
    }

    btDbvt _tree;
    int _disorder = 0;
};

} // namespace strivane
