#pragma once

#include "player/sensors/WaterSensor.h"

namespace game {

class Player;

/// Also looks straight down for ground and water.
class SurfaceSensor : public WaterSensor {
public:
    LayerMask SurfaceLayerMask = 0;
    Vec3 TransformPositionOffset;  ///< where the ray starts
    float CheckingRayLenght = 3;

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool above) { currSurfaceStatePack.AboveGround = above; }
    /// Of the last ground seen.
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }

protected:
    void CheckSurface() override;

private:
    float groundHeight = defaultSurfaceHeight;
};

/// The hero's: it drowns him in a sunken vehicle, and tells the underwater effect where the surface is.
class PlayerSurfaceSensor : public SurfaceSensor {
public:
    Ref<Player> player;

private:
    void OnPhysicsStep() override;
};

}  // namespace game
