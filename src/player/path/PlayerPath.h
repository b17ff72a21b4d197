#pragma once

#include "core/Game.h"
#include "engine/navigation/NavPath.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A line on the ground from the hero to a destination: along the navigation mesh if that gets there, else straight.
class PlayerPath : public Component {
public:
    Ref<LineRenderer> lineRenderer;

    static Ref<SceneObject> Destination() { return dest; }
    /// An empty one hides the line.
    static void SetDestination(Ref<SceneObject> destination);
    void ShowArrows() { SetDestination(dest); }

    /// A car's line as it was last made, and where from.
    struct KeptLine {
        Vec3 From{0};
        std::vector<Vec3> Corners;  ///< of the mesh's path
        std::vector<Vec3> Points;
    };

    /// The points of the line from `start` to `end`, as it is drawn. One for a car keeps to the carriageway where
    /// it can, and rounds its corners wide enough for the car; given `kept`, it is made again only when he has moved
    /// or the path bends elsewhere.
    static std::vector<Vec3> Line(Vec3 start, Vec3 end, bool forACar, KeptLine* kept = nullptr);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    static inline Ref<PlayerPath> Inst;
    static inline Ref<SceneObject> dest;
    static inline NavPath path;  ///< reused for every calculation
    KeptLine kept;
};

}  // namespace game
