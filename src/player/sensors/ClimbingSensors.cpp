/*
 * Casts a ray forward from a top and a bottom point: both hits mean a wall, the bottom one alone
 * means its upper edge. A short run of misses is bridged, counted in calls of CheckWall.
 * DisableSensorsForJumpOffTheWall blinds it for disableTime.
 */
#include "player/sensors/ClimbingSensors.h"

#include "core/developer/Diagnostics.h"
#include "engine/physics/Physics.h"

namespace game {

ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    constexpr float MemorySeconds = 0.5f;
    // After half a second without a check, the last wall is too old to bridge from.
    if (disabled || Time::Now() - lastCheckTime > MemorySeconds) prevHasWall = false;
    if (disabled) return {};

    const bool top = SeesWallFrom(*TopPoint);
    const bool bottom = SeesWallFrom(*BottomPoint);
    Reading reading{.hasWall = top && bottom, .shouldClimbToTop = bottom && !top};
    if (!reading.hasWall && prevHasWall) {
        // Finding the wall again does not refill the grace: only running out of it does.
        reading.hasWall = timer < maxNoWallTick;
        // With a maxNoWallTick of 3, misses at timer 0, 1 and 2 still report a wall; the fourth
        // does not, and sets it back to 0.
        timer = reading.hasWall ? timer + 1 : 0;
    }
    prevHasWall = reading.hasWall;
    lastCheckTime = Time::Now();
    return reading;
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallLater("EnableSensors", disableTime, &ClimbingSensors::EnableSensors);
}

void ClimbingSensors::OnFrame() {
    constexpr Color Green{0, 1, 0, 1};
    constexpr float Size = 0.1f;
    if (!DrawDebug) return;
    for (const Ref<SceneObject>& point : {TopPoint, BottomPoint}) DebugDraw::Sphere(point->Position(), Size, Green, 1);
}

bool ClimbingSensors::SeesWallFrom(const SceneObject& point) const {
    return Physics::Raycast(point.Position(), playerTransform->Forward(), RaycastLength, HookLayerMask,
                            Triggers::Ignore)
        .has_value();
}

}  // namespace game
