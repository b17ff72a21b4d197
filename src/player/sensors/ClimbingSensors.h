#pragma once

#include "core/Game.h"

namespace game {

/// Two forward rays that tell whether the hero is at a wall, and whether he has reached its top.
class ClimbingSensors : public Component {
public:
    struct Reading {
        bool hasWall = false;
        bool shouldClimbToTop = false;
    };

    float RaycastLength = 1;
    bool DrawDebug = false;  ///< shows the two points
    Ref<SceneObject> TopPoint;
    Ref<SceneObject> BottomPoint;
    Ref<SceneObject> playerTransform;  ///< the rays follow its forward direction
    LayerMask HookLayerMask = 0;
    int maxNoWallTick = 10;  ///< checks for which a lost wall still counts
    float disableTime = 1;   ///< seconds

    Reading CheckWall();
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    void OnFrame() override;
    bool SeesWallFrom(const SceneObject& point) const;

    bool prevHasWall = false;
    bool disabled = false;
    int timer = 0;
    float lastCheckTime = 0;
};

}  // namespace game
