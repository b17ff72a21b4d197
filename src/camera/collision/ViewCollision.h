#pragma once

#include "core/Game.h"

namespace engine {
struct RaycastHit;
}

namespace game {

class Config;

/// One way of measuring how much room the camera has behind its look point.
class ViewCollision {
public:
    enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

    explicit ViewCollision(Ref<Config> tuning) : config(tuning) {}
    virtual ~ViewCollision() = default;

    /// The free distance from `cameraTarget` against `cameraDir`, between "MinDistance" and `distance`.
    virtual float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) = 0;

    /// Whether what it looks through is faded: not while the camera only measures the room it would have elsewhere.
    bool Fades = true;

    static CollisionClass GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                            std::string_view transparentTag);
    /// With the tags of the configuration's current mode.
    static CollisionClass GetCollisionClass(const Collider& collider, const Config& config);

protected:
    /// Stops `tolerance` short of the nearest solid hit, and fades every transparent one.
    float FreeDistance(const std::vector<RaycastHit>& hits, float distance, float tolerance) const;

    Ref<Config> config;
};

/// A single ray.
class SimpleCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) override;
};

/// A swept sphere; a ray where the sphere would start inside something solid.
class SphericalCollision : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) override;
};

/// A cone of rays, from a ring around the look point to a ring around the camera.
class VolumetricCollision : public ViewCollision {
public:
    static constexpr int maxRays = 10;

    using ViewCollision::ViewCollision;
    float Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) override;
};

/// Keeps the look point itself out of walls.
class TargetCollision {
public:
    explicit TargetCollision(Ref<Config> tuning) : config(tuning) {}

    /// The share of the way from the head to the look point that is free.
    float CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) const;
    /// How far the camera, `distance` behind `cameraTarget`, must come in along `dir` for nothing solid to stand
    /// between it and the head, nor between it and his shoulders. The look point is off to one side of the head, and a
    /// post or a corner that the casts along the view pass by would otherwise hide the target. What only hangs over
    /// those lines of sight, as a crown or a roof does over a camera that follows him beneath it, is passed under, and
    /// what only lies beneath them, as the roof of a car does that he stands beside, is passed over.
    float KeepSightOfTarget(Vec3 targetHead, Vec3 cameraTarget, Vec3 dir, float distance) const;

    /// Whether something solid stands at the side of the camera, no further off than `side` reaches and the width of
    /// the casts, as a wall does that runs on past the camera from its end just behind him.
    bool IsBesideTheCamera(Vec3 camera, Vec3 side) const;

    /// The depth along `dir` at which the ray from `camera` along `ray` first meets the solid upright face of a
    /// building or the like, turned from `dir` by more than a face that runs along beside the view, within `depth`;
    /// and that face's normal. What is unseen and hangs over the street for the camera alone does not count.
    std::optional<std::pair<float, Vec3>> FaceAcross(Vec3 camera, Vec3 ray, Vec3 dir, float depth) const;

    /// Whether what the lines of sight pass through is faded, as `ViewCollision::Fades`.
    bool Fades = true;

private:
    /// How far the camera must come in for a sphere of that radius to pass from `from` to it unhindered.
    float InwardsForSight(Vec3 from, float radius, Vec3 camera) const;
    /// Fades what can be seen through between `from` and the camera, within that radius of the line, and moves nothing.
    void FadeInTheWay(Vec3 from, float radius, Vec3 camera) const;

    Ref<Config> config;
};

}  // namespace game
