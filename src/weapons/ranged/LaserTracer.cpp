/*
 * Shows a gun's shots as jagged lines that fade out of use after `LifeTime`. The gun's
 * `AfterAttackEvent` triggers the drawing, which rebuilds each muzzle's line from the last hit
 * that the gun has stored. The lines are pooled, kept between shots with their points emptied, and
 * given back when the component is switched off.
 */
#include "weapons/ranged/LaserTracer.h"

#include "core/pool/PoolManager.h"
#include "engine/render/LineRenderer.h"
#include "weapons/ranged/SpecialGuns.h"

namespace game {

void LaserTracer::OnCreate() {
    currentRangedWeapon = Object().Find<RangedWeapon>();
    currentRangedWeapon->AfterAttackEvent = {this, &LaserTracer::AttackEvent};
}

void LaserTracer::AttackEvent() {
    if (IsActive()) ShootLaser();
    lastLaserTime = Time::Now();
}

void LaserTracer::ShootLaser() {
    LineFromMuzzle(*currentRangedWeapon->Muzzle, 0);
}

void LaserTracer::LineFromMuzzle(const SceneObject& muzzle, size_t line) {
    constexpr float MissLength = 100;
    if (line == lasers.size()) lasers.push_back(PoolManager::Instance().GetFromPool(LaserPrefab));
    const Ray ray(muzzle.Position(), currentRangedWeapon->LastHitDirectionVector);
    const Vec3 hit = currentRangedWeapon->LastHitPosition;
    // A hit position of zero stands for a miss, which is drawn 100 m long.
    const float length = IsZero(hit) ? MissLength : Distance(ray.Origin, hit);

    std::vector<Vec3>& points = lasers[line]->Points = {ray.Origin};
    // A hit at 12 m with segments of 5 gives kinks at 5 and 10 m. The two ends get no scatter, so
    // the line meets both muzzle and target exactly.
    for (float along = SegmentLength; along < length; along += SegmentLength) {
        const Vec3 sideways = muzzle.Right() * Random().Range(-LaserScatter, LaserScatter);
        const Vec3 upwards = muzzle.Up() * Random().Range(-LaserScatter, LaserScatter);
        points.push_back(ray.At(along) + sideways + upwards);
    }
    points.push_back(ray.At(length));
}

void LaserTracer::OnFrame() {
    if (Time::Now() - lastLaserTime <= LifeTime) return;
    for (const Ref<LineRenderer>& laser : lasers) laser->Points.clear();
}

void LaserTracer::OnSwitchedOff() {
    // The list is emptied as it is read, so the next shot takes lines from the pool again instead
    // of using returned ones.
    for (const Ref<LineRenderer>& laser : std::exchange(lasers, {})) {
        if (!laser) continue;  // the scene is going
        laser->Points.clear();
        PoolManager::Instance().ReturnToPool(laser);
    }
}

void FireEyesTracer::ShootLaser() {
    LaserTracer::ShootLaser();
    LineFromMuzzle(*currentRangedWeapon.As<FireEyes>()->SecondMuzzle, 1);
}

}  // namespace game
