#include "engine/physics/detail/BoundsTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <random>
#include <variant>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/ColliderSet.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::physics;

namespace {

using Visits = std::vector<const Proxy*>;
/// Boxes are searched for what they intersect, paths for what they meet.
using Query = std::variant<btDbvtVolume, Path>;

/// A search of Bullet's tree itself.
template <class Meets, class Visit>
void Walk(const btDbvtNode& node, const Meets& meets, const Visit& visit) {
    if (!meets(node.volume)) return;
    if (node.isleaf()) return visit(*static_cast<Proxy*>(node.data));
    Walk(*node.childs[0], meets, visit);
    Walk(*node.childs[1], meets, visit);
}

btScalar Beyond(btScalar value, btScalar towards) {
    return std::nextafter(value, towards * std::numeric_limits<btScalar>::infinity());
}

/// Scattered boxes, searched by boxes and paths of which many touch a face of one of them exactly or stop the least
/// step short of it: an image whose boxes differ from the tree's in the last bit visits more or fewer leaves.
class BoundsTreeTest : public testing::EngineTest {
protected:
    void Insert(const btDbvtVolume& bounds) {
        Proxy& proxy = proxies.emplace_back(owner);
        leaves.push_back(tree.Insert(bounds, proxy));
        changed.push_back(bounds);
    }
    void Remove(int which) {
        changed.push_back(leaves[which]->volume);
        tree.Remove(leaves[which]);
        leaves.erase(leaves.begin() + which);
    }
    void Move(btDbvtNode* leaf, const btDbvtVolume& bounds) {
        changed.push_back(leaf->volume);
        changed.push_back(bounds);
        tree.Move(leaf, bounds);
    }

    btScalar Uniform(btScalar low, btScalar high) {
        return std::uniform_real_distribution<btScalar>(low, high)(random);
    }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    btVector3 Point(btScalar spread) {
        return {Uniform(-spread, spread), Uniform(-spread, spread), Uniform(-spread, spread)};
    }

    btDbvtVolume Box(btScalar spread, btScalar largest) {
        const btVector3 half(Uniform(0.05, largest), Uniform(0.05, largest), Uniform(0.05, largest));
        return btDbvtVolume::FromCE(Point(spread), half);
    }

    /// Touches a face of a leaf, or stops one step short of it.
    btDbvtVolume Touching() {
        const btDbvtVolume& leaf = leaves[Below(int(leaves.size()))]->volume;
        btVector3 low = leaf.Mins() - btVector3(1, 1, 1);
        btVector3 high = leaf.Maxs() + btVector3(1, 1, 1);
        const int axis = Below(3);
        const bool isShort = Below(2);
        if (Below(2)) {
            low[axis] = isShort ? Beyond(leaf.Maxs()[axis], 1) : leaf.Maxs()[axis];
        } else {
            high[axis] = isShort ? Beyond(leaf.Mins()[axis], -1) : leaf.Mins()[axis];
        }
        return btDbvtVolume::FromMM(low, high);
    }

    Path AnyPath() {
        btVector3 motion = Point(40);
        for (int axis = 0; axis < 3; ++axis) {
            if (Below(4) == 0) motion[axis] = 0;
        }
        if (motion.isZero()) motion[Below(3)] = 30;
        const btScalar radius = Below(2) ? 0 : Uniform(0, 1);
        return {Point(30), motion, btVector3(radius, radius, radius)};
    }

    /// A ray along one axis that runs in the plane of a leaf's face, or one step outside it.
    Path Grazing() {
        const btDbvtVolume& leaf = leaves[Below(int(leaves.size()))]->volume;
        const int along = Below(3);
        const int across = (along + 1 + Below(2)) % 3;
        btVector3 from = leaf.Center();
        btVector3 motion(0, 0, 0);
        from[along] = leaf.Mins()[along] - 5;
        motion[along] = 20;
        const bool isHigh = Below(2);
        from[across] = isHigh ? leaf.Maxs()[across] : leaf.Mins()[across];
        if (Below(2)) from[across] = Beyond(from[across], isHigh ? 1 : -1);
        return {from, motion};
    }

    /// A short ray or sphere near a leaf, as a fighter's ray to the ground is, which the map answers. Some end exactly
    /// on a face of the leaf, or run along one of its faces.
    Path Short() {
        const btDbvtVolume& leaf = leaves[Below(int(leaves.size()))]->volume;
        const int axis = Below(3);
        const btScalar radius = Below(2) ? 0 : Uniform(0, 0.5);
        btVector3 from = leaf.Center() + Point(1.5);
        btVector3 motion = Point(1.5);
        if (Below(2)) {
            from[axis] = leaf.Mins()[axis] - radius - 1;
            motion = btVector3(0, 0, 0);
            motion[axis] = Below(2) ? 1 : Uniform(0.5, 1.5);
        } else if (Below(2)) {
            from[axis] = Below(2) ? leaf.Maxs()[axis] + radius : Beyond(leaf.Maxs()[axis] + radius, 1);
            motion[axis] = 0;
        }
        if (motion.isZero()) motion[(axis + 1) % 3] = 1;
        return {from, motion, btVector3(radius, radius, radius)};
    }

    Query AnyQuery() {
        switch (Below(6)) {
            case 0: return Box(30, 8);
            case 1: return Touching();
            case 2: return AnyPath();
            case 3: return Grazing();
            case 4: return Short();
            default: return changed.empty() ? Box(30, 8) : changed[Below(int(changed.size()))];
        }
    }

    /// A search of the tree; a path's search along it, which may look at the map; or a walk of Bullet's tree.
    enum class Way { Search, Along, Walk };

    /// What a search visits. A path is shortened at every visit, as the search for the nearest hit does. With
    /// `nested`, some visits search the same tree again.
    Visits Visited(const Query& query, Way way, const Query* nested = nullptr) {
        Visits visits;
        std::visit(
            [&](auto searched) {
                const auto meets = [&](const auto& box) {
                    if constexpr (std::is_same_v<decltype(searched), Path>) {
                        return searched.Meets(box);
                    } else {
                        return Intersect(box, searched);
                    }
                };
                const auto visit = [&](Proxy& proxy) {
                    visits.push_back(&proxy);
                    if constexpr (std::is_same_v<decltype(searched), Path>) searched.Reach *= 0.9;
                    if (nested && visits.size() % 3 == 1) {
                        for (const Proxy* inner : Visited(*nested, way)) visits.push_back(inner);
                    }
                };
                if (way == Way::Walk) {
                    if (tree.Tree().m_root) Walk(*tree.Tree().m_root, meets, visit);
                    return;
                }
                if constexpr (std::is_same_v<decltype(searched), Path>) {
                    if (way == Way::Along) return tree.SearchAlong(searched, visit);
                }
                tree.Search(meets, visit);
            },
            query);
        return visits;
    }

    /// Searches as the tree is, and expects each to visit what a walk does.
    void ExpectSearchesAsWalks(int count, bool nests = false) {
        for (int i = 0; i < count; ++i) {
            const Query query = AnyQuery();
            const Query nested = AnyQuery();
            const bool wasLaidOut = tree.IsLaidOut();
            const Visits searched = Visited(query, Way::Search, nests ? &nested : nullptr);
            const Visits walked = Visited(query, Way::Walk, nests ? &nested : nullptr);
            ASSERT_EQ(searched, walked) << "search " << searches << (wasLaidOut ? " of the image" : " of the tree");
            if (std::holds_alternative<Path>(query)) {
                ASSERT_EQ(Visited(query, Way::Along, nests ? &nested : nullptr), walked)
                    << "search " << searches << " along " << (tree.IsMapped() ? "the map" : "the tree");
            }
            ++searches;
            laidOutSearches += wasLaidOut;
            visits += searched.size();
        }
    }
    /// The same, until the tree has been searched enough to be laid out, and then some more.
    void ExpectSearchesAsWalksThroughItsImage(int count, bool nests = false) {
        for (int walks = 0; !tree.IsLaidOut(); ++walks) {
            ASSERT_LT(walks, 20'000) << "never laid out";
            ExpectSearchesAsWalks(1, nests);
        }
        const int before = laidOutSearches;
        ExpectSearchesAsWalks(count, nests);
        EXPECT_EQ(laidOutSearches - before, count);
    }

    std::mt19937_64 random{7};
    Collider& owner = SceneObject::Create("owner").Add<SphereCollider>(1);
    std::deque<Proxy> proxies;  ///< only their addresses matter
    BoundsTree tree;
    std::vector<btDbvtNode*> leaves;
    std::vector<btDbvtVolume> changed;  ///< where leaves came, went or moved from or to, in the latest changes
    int searches = 0;
    int laidOutSearches = 0;
    std::size_t visits = 0;
};

TEST_F(BoundsTreeTest, ItsImageVisitsWhatTheTreeDoesInTheSameOrder) {
    for (int i = 0; i < 400; ++i) Insert(Box(20, 3));
    ExpectSearchesAsWalksThroughItsImage(300);
    EXPECT_TRUE(tree.IsMapped());
    tree.Balance();  // which makes it anew
    EXPECT_FALSE(tree.IsLaidOut());
    ExpectSearchesAsWalksThroughItsImage(300);
    EXPECT_GT(visits, std::size_t(searches));
}

TEST_F(BoundsTreeTest, ItsImageFollowsInsertsRemovalsMovesAndBalancing) {
    for (int i = 0; i < 300; ++i) Insert(Box(20, 3));
    for (int round = 0; round < 40; ++round) {
        changed.clear();
        const int changes = Below(4) == 0 ? 0 : 1 + Below(round % 5 == 0 ? 100 : 4);
        for (int i = 0; i < changes; ++i) {
            switch (leaves.size() < 20 ? 0 : Below(4)) {
                case 0: Insert(Box(20, 3)); break;
                case 1: Remove(Below(int(leaves.size()))); break;
                case 2: {  // a step away
                    btDbvtNode* leaf = leaves[Below(int(leaves.size()))];
                    btDbvtVolume moved = leaf->volume;
                    moved.Expand(btVector3(0.3, 0.3, 0.3));
                    Move(leaf, btDbvtVolume::FromCE(moved.Center() + Point(0.2), moved.Extents()));
                    break;
                }
                default: Move(leaves[Below(int(leaves.size()))], Box(20, 3)); break;
            }
        }
        tree.Balance();
        if (Below(2)) {
            ExpectSearchesAsWalks(3);
        } else {
            ExpectSearchesAsWalksThroughItsImage(30);
        }
    }
    EXPECT_GT(visits, std::size_t(searches));
}

TEST_F(BoundsTreeTest, SearchesNestInTheImageAndInTheTree) {
    for (int i = 0; i < 300; ++i) Insert(Box(20, 3));
    ExpectSearchesAsWalksThroughItsImage(100, true);
    // Walked again, until a search, perhaps one nested in a walk, lays it out anew.
    Move(leaves[0], Box(20, 3));
    ExpectSearchesAsWalksThroughItsImage(100, true);
}

}  // namespace
