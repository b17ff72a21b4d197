/*
 * Steers the camera without input from the player: it circles a body, or glides to a viewpoint
 * beside an item. The dead camera turns its heading by the clock in each PostUpdate and places
 * itself with the inherited helpers. The shop camera keeps a marker object, moved whenever a
 * target is set, and GameUpdate draws the view towards it.
 */
#include "camera/modes/SimpleCameraModes.h"

#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"

namespace game {

void DeadCameraMode::OnActivate() {
    targetDistance = Distance(View().Position(), cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    UpdateFOV();
    ViewAngles angles = ViewAngles::Of(View().Forward());
    angles.rotX += config->GetFloat("RotationSpeed") * Time::Delta();
    angles.SetPitch(config->GetFloat("Angle"));

    if (config->GetBool("Collision")) {
        const auto clearance = collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), View().Forward(),
                                                           config->GetFloat("Distance"));
        ApproachDistance(clearance.CollisionDistance);
    }

    View().SetForward(angles.Direction());
    // Without a target the view still turns, but the camera is not moved.
    if (!Target) return;
    cameraTarget = Target->Position() + LevelOffset(TargetOffset());
    PlaceCamera(angles.Direction());
}

void ShopCameraMode::Init() {
    CameraMode::Init();
    PositionFinderInit();
}

void ShopCameraMode::SetCameraTarget(Ref<SceneObject> target) {
    Target = target;
    PositionFinderInit();
}

void ShopCameraMode::PositionFinderInit() {
    if (!Target) return;
    if (!positionFinder) positionFinder = SceneObject::Create("Position Finder");
    positionFinder->SetParent(Target->Parent());
    const Vec3 item = Target->LocalPosition();
    positionFinder->SetLocalPose({Indent, item.y, item.z}, Target->LocalRotation());
    positionFinder->LookAt(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    if (!positionFinder) return;
    // At the default speed of 0.01, about 37% of the way is left after 100 frames.
    View().SetPose(Lerp(View().Position(), positionFinder->Position(), CameraSpeed),
                   Slerp(View().Rotation(), positionFinder->Rotation(), CameraSpeed));
}

}  // namespace game
