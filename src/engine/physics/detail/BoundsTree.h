#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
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
/// out; a visit must leave the tree it is called from as it is. `SearchAside` may run on several threads at once, while
/// nothing changes the tree.
///
/// Inserts, removals and moves go to Bullet's tree, whose nodes are allocated one by one: a search of it waits for
/// memory at nearly every node. A tree that is left alone while it is searched, as a layer's scenery is, is therefore
/// also laid out as an image: copies of its nodes' boxes in one array, in the order a search visits them, each with
/// what follows its subtree. A search of the image tests the same boxes in the same order as a walk of the tree, and
/// so visits the same leaves in the same order.
///
/// The image's leaves are also put on a map seen from above. A short path, such as a fighter's ray down to the ground,
/// looks only at the leaves over the few cells that it crosses, in the image's order: where a walk tests a hundred
/// boxes of a city's tree on its way to the two or three leaves it reaches, this tests a handful. It visits the same
/// leaves in the same order, since a box that a path meets lies over a cell the path crosses, and a leaf's box that
/// the path meets lies within the boxes above it, which the path then meets as well.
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
        if (image.empty() && walked.load(std::memory_order_relaxed) >= layOutAfter * NodeCount()) LayOut();
        if (!image.empty()) return SearchImage(meets, visit);
        // Alone on the tree: no locked add.
        walked.store(walked.load(std::memory_order_relaxed) + Walk(*tree.m_root, meets, visit),
                     std::memory_order_relaxed);
    }

    /// As `Search`, but never lays the tree out: what it walks counts towards that all the same, and the next `Search`
    /// does it.
    template <class Meets, class Visit>
    void SearchAside(const Meets& meets, const Visit& visit) const {
        if (!tree.m_root) return;
        if (!image.empty()) return SearchImage(meets, visit);
        walked.fetch_add(Walk(*tree.m_root, meets, visit), std::memory_order_relaxed);
    }

    /// The same as a search for the boxes that the path meets. The visits may lower its `Reach`, never raise it.
    template <class Visit>
    void SearchAlong(const Path& path, const Visit& visit) {
        const auto meets = [&](const auto& box) { return path.Meets(box); };
        if (!tree.m_root) return;
        if (image.empty() && walked.load(std::memory_order_relaxed) >= layOutAfter * NodeCount()) LayOut();
        if (image.empty()) {
            walked.store(walked.load(std::memory_order_relaxed) + Walk(*tree.m_root, meets, visit),
                         std::memory_order_relaxed);
        } else if (!SearchMap(path, visit)) {
            SearchImage(meets, visit);
        }
    }
    /// As `SearchAlong`, but as `SearchAside` is to `Search`.
    template <class Visit>
    void SearchAlongAside(const Path& path, const Visit& visit) const {
        if (image.empty() || !SearchMap(path, visit))
            SearchAside([&](const auto& box) { return path.Meets(box); }, visit);
    }

    /// For the colliders on bodies, which mostly move in every step: a fight's rays walk such a tree a few hundred
    /// times between two steps, enough to lay it out in each, only for the step to change it again. It waits for many
    /// more walks, which a tree that is left alone, as parked cars are, still reaches before long.
    void ExpectChanges() { layOutAfter = LayOutAfter * ChangingShare; }

    /// For tests.
    bool IsLaidOut() const { return !image.empty(); }
    bool IsMapped() const { return side > 0; }
    const btDbvt& Tree() const { return tree; }

private:
    /// The searches since the last change must have looked at so many times the tree's nodes before it is laid out.
    /// Laying it out costs a few walks of every node, and a search of the image waits less than a walk but tests as
    /// much: it pays when the tree then stays as it is for about as long again. A city's scenery is laid out once,
    /// and a layer whose colliders move in every step is walked.
    static constexpr std::size_t LayOutAfter = 8;
    static constexpr std::size_t ChangingShare = 16;

    struct alignas(64) Node {
        FlatBox Box;
        const Node* Next;  ///< what follows its subtree
        Proxy* Leaf;       ///< none for an inner node
    };

    std::size_t NodeCount() const { return 2 * std::size_t(tree.m_leaves) - 1; }

    /// A map pays where there are enough leaves for a walk to pass over many boxes.
    static constexpr int FewestMappedLeaves = 32;
    /// Leaves crowd where the fights are: a few cells to a leaf leave about one leaf to a cell there.
    static constexpr btScalar CellsPerLeaf = 3;  ///< along each side, as the root of the count
    static constexpr int LongestSide = 128;      ///< cells
    /// More than this many cells, and the image is searched: a long path crosses few of the cells round it.
    static constexpr int MostCellsLookedAt = 9;

    void NoteChange() {
        image.clear();
        side = 0;
        walked.store(0, std::memory_order_relaxed);
    }

    void LayOut() {
        image.reserve(NodeCount());  // once and for all, as the nodes point at each other
        LayOut(*tree.m_root);
        if (tree.m_leaves >= FewestMappedLeaves) Map();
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

    /// Puts each leaf on the cells under its box, in the image's order, which is then the order in each cell.
    void Map() {
        const FlatBox& all = image.front().Box;
        for (int axis : {0, 2}) {
            low[axis / 2] = all.Low[axis];
            const btScalar size = all.High[axis] - all.Low[axis];
            if (!std::isfinite(size)) return;
        }
        side = std::clamp(static_cast<int>(CellsPerLeaf * std::sqrt(btScalar(tree.m_leaves))), 1, LongestSide);
        for (int axis : {0, 2}) {
            cellsPerMetre[axis / 2] = side / std::max<btScalar>(all.High[axis] - all.Low[axis], 1e-3);
        }
        starts.assign(std::size_t(side) * side + 1, 0);
        const auto forEachCell = [&](const FlatBox& box, const auto& use) {
            // A box that is not a number anywhere is met by every path, and so lies on every cell.
            const bool isSound = box.Low[0] <= box.High[0] && box.Low[2] <= box.High[2];
            const int fromX = isSound ? CellOf(box.Low[0], 0) : 0, toX = isSound ? CellOf(box.High[0], 0) : side - 1;
            const int fromZ = isSound ? CellOf(box.Low[2], 1) : 0, toZ = isSound ? CellOf(box.High[2], 1) : side - 1;
            for (int x = fromX; x <= toX; ++x) {
                for (int z = fromZ; z <= toZ; ++z) use(std::size_t(x) * side + z);
            }
        };
        for (const Node& node : image) {
            if (node.Leaf) forEachCell(node.Box, [&](std::size_t cell) { ++starts[cell + 1]; });
        }
        for (std::size_t cell = 0; cell + 1 < starts.size(); ++cell) starts[cell + 1] += starts[cell];
        cellLeaves.resize(starts.back());
        std::vector<std::uint32_t> filled(starts.begin(), starts.end() - 1);
        for (std::size_t index = 0; index < image.size(); ++index) {
            if (!image[index].Leaf) continue;
            forEachCell(image[index].Box, [&](std::size_t cell) { cellLeaves[filled[cell]++] = std::uint32_t(index); });
        }
    }

    /// Clamped to the map, which keeps the order of coordinates; `which` is 0 for x and 1 for z. The coordinate is a
    /// number. Within the map, a cut towards zero is the floor, and a few instructions cheaper: a map is made for a
    /// crowd's tree in nearly every step, and looked at by every short ray.
    int CellOf(btScalar coordinate, int which) const {
        const btScalar cell = (coordinate - low[which]) * cellsPerMetre[which];
        if (cell >= side - 1) return side - 1;
        return cell > 0 ? static_cast<int>(cell) : 0;
    }

    /// False, having visited nothing, for a path that crosses too many cells to be worth it.
    template <class Visit>
    bool SearchMap(const Path& path, const Visit& visit) const {
        if (side == 0) return false;
        const btVector3 to = path.From + path.Motion * path.Reach;
        std::array<int, 2> from{}, till{};
        for (int axis : {0, 2}) {
            // Room for the rounding of the boxes' tests, which is far smaller.
            const btScalar doubt = 1e-3 + 1e-9 * (std::abs(path.From[axis]) + std::abs(to[axis]));
            const btScalar reach = std::max<btScalar>(path.HalfExtents[axis], 0) + doubt;
            const btScalar least = std::min(path.From[axis], to[axis]) - reach;
            const btScalar most = std::max(path.From[axis], to[axis]) + reach;
            if (!std::isfinite(least) || !std::isfinite(most)) return false;
            from[axis / 2] = CellOf(least, axis / 2);
            till[axis / 2] = CellOf(most, axis / 2);
        }
        const int cells = (till[0] - from[0] + 1) * (till[1] - from[1] + 1);
        if (cells > MostCellsLookedAt) return false;
        const auto test = [&](std::uint32_t index) {
            const Node& node = image[index];
            if (path.Meets(node.Box)) visit(*node.Leaf);
        };
        if (cells == 1) {
            const std::size_t cell = std::size_t(from[0]) * side + from[1];
            for (std::uint32_t at = starts[cell]; at < starts[cell + 1]; ++at) test(cellLeaves[at]);
            return true;
        }

        // Merges the cells' lists, each in the image's order, into one without repeats.
        std::array<const std::uint32_t*, MostCellsLookedAt> next;
        std::array<const std::uint32_t*, MostCellsLookedAt> ends;
        int lists = 0;
        for (int x = from[0]; x <= till[0]; ++x) {
            for (int z = from[1]; z <= till[1]; ++z) {
                const std::size_t cell = std::size_t(x) * side + z;
                if (starts[cell] == starts[cell + 1]) continue;
                next[lists] = cellLeaves.data() + starts[cell];
                ends[lists++] = cellLeaves.data() + starts[cell + 1];
            }
        }
        while (lists > 0) {
            std::uint32_t index = *next[0];
            for (int list = 1; list < lists; ++list) index = std::min(index, *next[list]);
            for (int list = 0; list < lists;) {
                if (*next[list] == index && ++next[list] == ends[list]) {
                    --lists;
                    next[list] = next[lists];
                    ends[list] = ends[lists];
                    continue;
                }
                ++list;
            }
            test(index);
        }
        return true;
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
        // The nodes lie apart, each over two lines: both children are fetched at once, and the second while the
        // first one's subtree is walked.
        for (const btDbvtNode* child : node.childs) {
            __builtin_prefetch(child);
            __builtin_prefetch(reinterpret_cast<const char*>(child) + sizeof(btDbvtVolume));
        }
        const std::size_t first = Walk(*node.childs[0], meets, visit);
        return 1 + first + Walk(*node.childs[1], meets, visit);
    }

    btDbvt tree;
    int insertions = 0;
    std::vector<Node> image;  ///< empty while it is not laid out
    /// Nodes that walks have tested since the tree last changed; also by walks aside.
    mutable std::atomic<std::size_t> walked = 0;
    std::size_t layOutAfter = LayOutAfter;

    // The map of the image's leaves, by x and then z.
    int side = 0;  ///< cells along x and along z; none while the image is not mapped
    std::array<btScalar, 2> low{};
    std::array<btScalar, 2> cellsPerMetre{};
    std::vector<std::uint32_t> starts;      ///< of each cell's leaves, and their end
    std::vector<std::uint32_t> cellLeaves;  ///< their places in the image
};

}  // namespace engine::physics
