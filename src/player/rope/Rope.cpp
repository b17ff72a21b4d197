/*
 * Builds a coiled curve once per shot, then animates it by the seconds since startTime. The three
 * shoot methods settle where the rope ends and hand over to Shoot; from there OnLateFrame drives
 * the states. Growing and drawing in change only the material's Progress, while straightening and
 * holding rewrite the line's points. Those points are local to this object, which FollowHand puts
 * at the hand and turns towards the target.
 */
#include "player/rope/Rope.h"

#include "engine/render/LineRenderer.h"

namespace game {

// The radius shrinks evenly to nothing at the end of the coil. Ten steps of Pi / 5 make a turn, so
// it winds once a metre; at 30 m the coil takes 20 m and the last 10 m are one straight piece.
std::vector<Vec3> RopePointsMaker::CreateCurve(float distance) {
    const float slope = std::tan(maxR / maxL);
    const float coiled = std::min(maxL, distance);
    points = {CPoint()};
    for (int i = 1; i <= TruncateToInt(coiled / dz); ++i) {
        const float z = static_cast<float>(i) * dz;
        // Rounding could put the last z just past `coiled`; the clamp keeps its radius from going
        // negative.
        points.push_back({std::max(slope * (coiled - z), 0.f), static_cast<float>(i) * phiSpeed, z});
    }
    points.push_back({0, 0, distance});
    return straighteningPoints(0);
}

std::vector<Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<Vec3> curve;
    for (const CPoint& point : points) curve.push_back(point.decreaseR(progress).ToVector3());
    return curve;
}

void Rope::OnCreate() {
    lr = Object().Find<LineRenderer>();
    lr->UseWorldSpace = false;
    Disable();
}

void Rope::ShootTarget(Vec3 point, float incTime, float strTime) {
    constexpr float Shortest = 1;
    if (Distance(point, HookPlaceholder->Position()) <= Shortest) return;
    movingTarget = nullptr;
    staticTarget = point;
    Shoot(incTime, strTime, false);
}

void Rope::ShootMovingTarget(SceneObject& object, Vec3 worldOffset, float incTime, float strTime) {
    movingTarget = object;
    offset = worldOffset;
    staticTarget = target();  // should the object go
    Shoot(incTime, strTime, false);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime) {
    movingTarget = nullptr;
    staticTarget = HookPlaceholder->Position() + direction * maxDistance;
    Shoot(incTime, strTime, true);
}

void Rope::Shoot(float incTime, float strTime, bool misses) {
    increasingTime = incTime;
    straighteningTime = strTime;
    failShoot = misses;
    startTime = Time::Now();
    state = State::increasing;
    // The hand comes first, because the curve's length is measured from where this object then
    // stands.
    FollowHand();
    lr->Points = maker.CreateCurve(Distance(Object().Position(), target()));
    SetRopeExpandProgress(0);
    lr->SetEnabled(true);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    if (lr) lr->SetEnabled(false);
}

void Rope::OnLateFrame() {
    if (!RopeEnabled()) return;
    FollowHand();
    const float elapsed = Time::Now() - startTime;
    if (state == State::increasing) {
        SetRopeExpandProgress(Clamp01(elapsed / increasingTime));
        if (elapsed >= increasingTime) state = State::straightening;
    } else if (state == State::straightening) {
        // startTime is still that of the shot: with 0.2 s for each stage, 0.3 s gives (0.3 - 0.2)
        // / 0.2 = 0.5.
        Straighten(Clamp01((elapsed - increasingTime) / straighteningTime));
    } else if (state == State::decreasing) {
        // Held until Decrease or Disable, and redrawn each frame because hand and target may both
        // move.
        DrawTaut();
    } else {
        SetRopeExpandProgress(1 - Clamp01(elapsed / dragDecreasingTime));
        if (elapsed >= dragDecreasingTime) Disable();
    }
}

void Rope::FollowHand() {
    Object().SetPosition(HookPlaceholder->Position());
    Object().LookAt(target());
}

void Rope::Straighten(float progress) {
    lr->Points = maker.straighteningPoints(progress);
    if (progress < 1) return;
    state = failShoot ? State::dragDecreasing : State::decreasing;
    DrawTaut();
}

void Rope::DrawTaut() {
    lr->Points = {Vec3(), Object().InverseTransformPoint(target())};
}

void Rope::SetRopeExpandProgress(float progress) {
    lr->OwnMaterial().Progress = progress;
}

}  // namespace game
