#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace engine::physics {

struct Proxy;

/// A box, or a point, moving along a line. `Reach` may be lowered during a search to cut off what lies behind a hit.
struct Path {
    btVector3 From;
    btVector3 Motion;
    btVector3 HalfExtents{0, 0, 0};
    btScalar Reach = 1;  ///< share of the motion
    btVector3 Pace = btVector3(1, 1, 1) / Motion;

    bool Meets(const btDbvtVolume& box) const {
        btScalar enters = 0;
        btScalar leaves = Reach;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar low = box.Mins()[axis] - HalfExtents[axis] - From[axis];
            const btScalar high = box.Maxs()[axis] + HalfExtents[axis] - From[axis];
            if (Motion[axis] == 0) {
                if (low > 0 || high < 0) return false;
                continue;
            }
            const btScalar pace = Pace[axis];
            enters = std::max(enters, (pace > 0 ? low : high) * pace);
            leaves = std::min(leaves, (pace > 0 ? high : low) * pace);
            if (enters > leaves) return false;
        }
        return true;
    }
};

/// Finds colliders by their bounds. Searches keep no state, so they may nest.
class BoundsTree {
public:
    btDbvtNode* Insert(const btDbvtVolume& bounds, Proxy& proxy) {
        ++insertions;
        return tree.insert(bounds, &proxy);
    }
    void Remove(btDbvtNode* leaf) { tree.remove(leaf); }
    void Move(btDbvtNode* leaf, btDbvtVolume bounds) { tree.update(leaf, bounds); }

    /// A city inserted street by street makes a lopsided tree: rebuilds it once enough of it is new.
    void Balance() {
        constexpr int FewLeaves = 64;
        constexpr int BottomUpLeaves = 4;
        if (insertions < FewLeaves + tree.m_leaves / 4) return;
        tree.optimizeTopDown(BottomUpLeaves);
        insertions = 0;
    }

    /// Calls `visit(Proxy&)` for every leaf whose bounds pass `meets`.
    template <class Meets, class Visit>
    void Search(const Meets& meets, const Visit& visit) const {
        if (tree.m_root) Search(*tree.m_root, meets, visit);
    }

private:
    template <class Meets, class Visit>
    static void Search(const btDbvtNode& node, const Meets& meets, const Visit& visit) {
        if (!meets(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Proxy*>(node.data));
        Search(*node.childs[0], meets, visit);
        Search(*node.childs[1], meets, visit);
    }

    btDbvt tree;
    int insertions = 0;
};

}  // namespace engine::physics
