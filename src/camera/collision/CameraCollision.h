#pragma once

#include "camera/collision/ViewCollision.h"

namespace engine {
class Camera;
}

namespace game {

/// Keeps the view clear of solid geometry. Its tuning is the `CollisionConfig` on the same object; the modes smooth
/// its answers themselves.
class CameraCollision : public Component {
public:
    static constexpr float DistanceToSwitchNearClipPlanes = 2;  ///< metres
    static constexpr float LowDistanceNearClipPlanes = 0.07f;   ///< the near plane of a camera closer than that

    struct Clearance {
        float CollisionTarget;    ///< the share of the way from the head to the look point that is free
        float CollisionDistance;  ///< the free distance behind the point so reached
    };

    bool Enabled = true;

    static Ref<CameraCollision> Instance() { return instance; }

    /// `dir` is the view direction, `distance` the wanted distance behind `cameraTarget`. A look point `overShoulder`,
    /// off to one side of the head, may come in towards the head where that gives the camera room.
    Clearance ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance, bool overShoulder = false);
    /// The same room for a view that the camera does not take, only weighs: it fades nothing that it looks through
    /// and leaves the near plane as the view taken set it.
    Clearance MeasureRoom(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance);
    /// Null for an unknown name.
    ViewCollision* GetCollisionAlgorithm(std::string_view algorithm);
    ViewCollision::CollisionClass GetCollisionClass(const Collider& coll) const;
    void ControllCameraNearClipPlanes(float collisionDistance);

    void SetCollisionConfig(std::string_view modeName);
    void Enable(bool status) { Enabled = status; }

    float GetRaycastTolerance() const;
    /// The share of the remaining way that the camera moves in, and back out, in one update.
    float GetClipSpeed() const;
    float GetReturnSpeed() const;
    /// Seconds of smoothing of the look point towards the head, and back.
    float GetTargetClipSpeed() const;
    float GetReturnTargetSpeed() const;
    /// Metres from the target up to its head point.
    float GetHeadOffset() const;

private:
    void OnCreate() override;
    void OnStart() override;
    Clearance Measure(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance, bool overShoulder);
    void SetFading(bool fades);
    /// With the view turned into a front beside him, the hero's camera stands off it at full distance, and the front,
    /// between the camera and him, fills that side of the picture up to him: it keeps it to the outer part of it. So
    /// too the side of a block whose corner he has backed round.
    void KeepTheSidesOpen(Clearance& clearance, Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance,
                          const std::function<float(float)>& roomAt);

    static inline Ref<CameraCollision> instance;

    Ref<Camera> ViewCamera;
    Ref<Config> config;
    TargetCollision targetCollision{nullptr};
    SimpleCollision simpleCollision{nullptr};
    SphericalCollision sphericalCollision{nullptr};
    VolumetricCollision volumetricCollision{nullptr};
    float standartNeapClipPlane = 0;
    float cameraNearClipPlanes = 0;  ///< as last given to the camera
};

}  // namespace game
