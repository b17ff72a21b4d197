#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine::physics {

struct Proxy;

/// A copy of one of Bullet's boxes without its padding, which searches test as they would the box.
struct FlatBox {
    using Corner = std::array<btScalar, 3>;
    Corner Low;
    Corner High;

    explicit FlatBox(const btDbvtVolume& box)
        : Low{box.Mins()[0], box.Mins()[1], box.Mins()[2]}, High{box.Maxs()[0], box.Maxs()[1], box.Maxs()[2]} {}
    const Corner& Mins() const { return Low; }
    const Corner& Maxs() const { return High; }
};

/// Bullet's test of two boxes, for a copy of the first.
inline bool Intersect(const FlatBox& a, const btDbvtVolume& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(a.Low[axis] <= b.Maxs()[axis] && a.High[axis] >= b.Mins()[axis])) return false;
    }
    return true;
}

/// A box, or a point, moving along a line. `Reach` may be lowered during a search to cut off what lies behind a hit.
struct Path {
    btVector3 From;
    btVector3 Motion;
    btVector3 HalfExtents{0, 0, 0};
    btScalar Reach = 1;  ///< share of the motion
    btVector3 Pace = btVector3(1, 1, 1) / Motion;

    /// For Bullet's boxes and their copies.
    template <class Box>
    bool Meets(const Box& box) const {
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

/// Finds colliders by their bounds. Searches may nest, but not run on two threads at once, since one may lay the tree
/// out; a visit must leave the tree it is called from as it is.
///
/// Inserts, removals and moves go to Bullet's tree, whose nodes are allocated one by one: a search of it waits for
/// memory at nearly every node. A tree that is left alone while it is searched, as a layer's scenery is, is therefore
/// also laid out as an image: copies of its nodes' boxes in one array, in the order a search visits them, each with
/// what follows its subtree. A search of the image tests the same boxes in the same order as a walk of the tree, and
/// so visits the same leaves in the same order.
class BoundsTree {
public:
    BoundsTree() = default;
    BoundsTree(const BoundsTree&) = delete;  // the image points into itself
    BoundsTree& operator=(const BoundsTree&) = delete;

    btDbvtNode* Insert(const btDbvtVolume& bounds, Proxy& proxy) {
        ++insertions;
        NoteChange();
        return tree.insert(bounds, &proxy);
    }
    void Remove(btDbvtNode* leaf) {
        NoteChange();
        tree.remove(leaf);
    }
    void Move(btDbvtNode* leaf, btDbvtVolume bounds) {
        NoteChange();
        tree.update(leaf, bounds);
    }

    /// A city inserted street by street makes a lopsided tree: rebuilds it once enough of it is new.
    void Balance() {
        constexpr int FewLeaves = 64;
        constexpr int BottomUpLeaves = 4;
        if (insertions < FewLeaves + tree.m_leaves / 4) return;
        NoteChange();
        tree.optimizeTopDown(BottomUpLeaves);
        insertions = 0;
    }

    /// Calls `visit(Proxy&)` for every leaf whose bounds pass `meets`, depth first, the first child before the second.
    /// `meets` is given Bullet's boxes and `FlatBox`es.
    template <class Meets, class Visit>
    void Search(const Meets& meets, const Visit& visit) {
        if (!tree.m_root) return;
        if (image.empty() && walked >= LayOutAfter * NodeCount()) LayOut();
        if (!image.empty()) return SearchImage(meets, visit);
        walked += Walk(*tree.m_root, meets, visit);
    }
    /// The same, for searches on several threads at once: it leaves the tree as it is, so its walk does not count
    /// towards laying it out.
    template <class Meets, class Visit>
    void SearchAsIs(const Meets& meets, const Visit& visit) const {
        if (!tree.m_root) return;
        if (!image.empty()) return SearchImage(meets, visit);
        Walk(*tree.m_root, meets, visit);
    }

    /// For tests.
    bool IsLaidOut() const { return !image.empty(); }
    const btDbvt& Tree() const { return tree; }

private:
    /// The searches since the last change must have looked at so many times the tree's nodes before it is laid out.
    /// Laying it out costs a few walks of every node, and a search of the image waits less than a walk but tests as
    /// much: it pays when the tree then stays as it is for about as long again. A city's scenery is laid out once,
    /// and a layer whose colliders move in every step is walked.
    static constexpr std::size_t LayOutAfter = 8;

    struct alignas(64) Node {
        FlatBox Box;
        const Node* Next;  ///< what follows its subtree
        Proxy* Leaf;       ///< none for an inner node
    };

    std::size_t NodeCount() const { return 2 * std::size_t(tree.m_leaves) - 1; }

    void NoteChange() {
        image.clear();
        walked = 0;
    }

    void LayOut() {
        image.reserve(NodeCount());  // once and for all, as the nodes point at each other
        LayOut(*tree.m_root);
    }
    void LayOut(const btDbvtNode& node) {
        const std::size_t index = image.size();
        image.push_back({FlatBox(node.volume), nullptr, node.isleaf() ? static_cast<Proxy*>(node.data) : nullptr});
        if (!node.isleaf()) {
            LayOut(*node.childs[0]);
            LayOut(*node.childs[1]);
        }
        image[index].Next = image.data() + image.size();
    }

    template <class Meets, class Visit>
    void SearchImage(const Meets& meets, const Visit& visit) const {
        const Node* const end = image.data() + image.size();
        for (const Node* node = image.data(); node < end;) {
            if (!meets(node->Box)) {
                node = node->Next;
                continue;
            }
            if (node->Leaf) visit(*node->Leaf);
            ++node;
        }
    }

    /// How many nodes it tested.
    template <class Meets, class Visit>
    static std::size_t Walk(const btDbvtNode& node, const Meets& meets, const Visit& visit) {
        if (!meets(node.volume)) return 1;
        if (node.isleaf()) {
            visit(*static_cast<Proxy*>(node.data));
            return 1;
        }
        const std::size_t first = Walk(*node.childs[0], meets, visit);
        return 1 + first + Walk(*node.childs[1], meets, visit);
    }

    btDbvt tree;
    int insertions = 0;
    std::vector<Node> image;  ///< empty while it is not laid out
    std::size_t walked = 0;   ///< nodes that walks have tested since the tree last changed
};

}  // namespace engine::physics
