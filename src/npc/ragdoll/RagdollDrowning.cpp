/*
 * Each physics step pushes the hips towards the water level and damps their drift, as long as the
 * hero can see them.
 */
#include "npc/ragdoll/RagdollDrowning.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Body.h"
#include "player/services/PlayerManager.h"

namespace game {

void RagdollDrowning::AddUntilReturnOf(SceneObject& pooled, SceneObject& hips, float hight) {
    RagdollDrowning& floating = hips.FindOrAdd<RagdollDrowning>();
    floating.Init(hips, hight);
    // Removes the component on return, so the ragdoll does not float in its next use.
    PoolManager::Instance().AddBeforeReturnEvent(pooled, {&floating, &RagdollDrowning::Destroy});
}

void RagdollDrowning::Init(SceneObject& hipsBone, float hight) {
    hips = hipsBone.Find<Body>();
    waterHight = hight;
}

void RagdollDrowning::OnPhysicsStep() {
    constexpr float FloatingForce = 1100;  // N for each metre of depth
    constexpr float ClampVelocity = 0.5f;  // m/s
    if (!hips || !PlayerManager::Instance()->OnPlayerSignline(hips->Object())) return;

    const Vec3 position = hips->Object().Position();
    // Half a metre under gives 550 N upwards; above the surface the sign flips and pulls down.
    hips->AddForce(Axis::Up * FloatingForce * (waterHight - position.y));
    const Vec3 velocity = hips->Velocity();
    // Only the sideways drift is capped; the vertical speed stays as it was.
    hips->SetVelocity(WithY(glm::clamp(velocity, -ClampVelocity, ClampVelocity), velocity.y));
    hips->SetAngularVelocity(Flat(hips->AngularVelocity()));
    // Closes a part of the remaining gap, 2% in a step of 0.02 s.
    hips->Object().SetPosition(WithY(position, Lerp(position.y, waterHight, Time::Delta())));
}

}  // namespace game
