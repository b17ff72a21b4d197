#pragma once

#include <vector>

#include "core/Game.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A point in cylindrical coordinates about +z.
struct CPoint {
    float r = 0;
    float phi = 0;  ///< radians
    float z = 0;

    Vec3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }
};

/// The coil in which a rope leaves the hand: widest there, and running along +z.
class RopePointsMaker {
public:
    std::vector<Vec3> CreateCurve(float distance);
    /// The last curve; at 1 it is straight.
    std::vector<Vec3> straighteningPoints(float progress) const;

private:
    static constexpr float phiSpeed = Pi / 5;  ///< radians from point to point
    static constexpr float maxR = 0.1f;
    static constexpr float maxL = 20;  ///< metres of it that are coiled
    static constexpr float dz = 0.1f;

    std::vector<CPoint> points;
};

/// Draws the hero's rope with the `LineRenderer` beside it: it uncoils, straightens, holds, and is drawn in.
class Rope : public Component {
public:
    Ref<SceneObject> HookPlaceholder;
    float dragDecreasingTime = 0.1f;  ///< seconds

    // `incTime` and `strTime` are the seconds of uncoiling and of straightening.
    void ShootTarget(Vec3 point, float incTime, float strTime);
    void ShootMovingTarget(SceneObject& object, Vec3 worldOffset, float incTime, float strTime);
    void ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime);
    void Decrease();
    void Disable();

    bool RopeEnabled() const { return state != State::disabled; }
    /// Where it ends.
    Vec3 target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

private:
    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing };

    void OnCreate() override;
    /// Late, when the hand has been posed.
    void OnLateFrame() override;

    void Shoot(float incTime, float strTime, bool misses);
    void FollowHand();
    void Straighten(float progress);
    void DrawTaut();
    void SetRopeExpandProgress(float progress);

    Ref<LineRenderer> lr;
    RopePointsMaker maker;
    State state = State::disabled;
    float startTime = 0;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    bool failShoot = false;
    Vec3 staticTarget;
    Ref<SceneObject> movingTarget;
    Vec3 offset;
};

}  // namespace game
