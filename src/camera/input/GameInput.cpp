/*
 * Turns devices into values in the input hub's slots. ThirdPersonInput polls named axes and
 * buttons when the hub updates it and respects disabled slots through SetInput. CustomInput is
 * driven by calls instead and writes straight into the hub. Both end in Write, which stores the
 * value and marks the slot valid, and readers then take the value from there.
 */
#include "camera/input/GameInput.h"

#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/input/CursorLocking.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "ui/controls/Controls.h"

namespace game {
namespace {

using Names = ThirdPersonInput;

// The slots paired here must be bool slots. Pan, Zoom, Die and WaypointPos are missing because
// this preset does not write them.
constexpr std::pair<InputType, const char*> HeroButtons[] = {
    {InputType::Reset, Names::ResetName},
    {InputType::Aim, Names::AimName},
    {InputType::Fire, Names::FireName},
    {InputType::Crouch, Names::CrouchName},
    {InputType::Walk, Names::WalkName},
    {InputType::Jump, Names::JumpName},
    {InputType::Sprint, Names::SprintName},
    {InputType::MeleeArm, Names::JabName},
    {InputType::MeleeFoot, Names::CrossName},
    {InputType::ShootRope, Names::ShootRopeName},
    {InputType::Fly, Names::FlyName},
    {InputType::Action, Names::ActionName},
    {InputType::Laser, "Laser"},
    {InputType::Flame, "Flame"},
    {InputType::Webthrow, "Webthrow"},
    {InputType::Ballonthrow, "Ballonthrow"},
    {InputType::Bubblethrow, "Bubblethrow"},
};

Vec2 ReadAxes(const char* horizontal, const char* vertical) {
    return {Controls::GetAxis(horizontal), Controls::GetAxis(vertical)};
}

void Write(InputManager::Input& input, InputManager::InputValue value) {
    // The variant takes the kind that is passed in, and a reader's std::get throws if it asks for
    // another.
    input.Value = value;
    input.Valid = true;
}

}  // namespace

void GameInput::SetInput(InputManager::Inputs& inputs, InputType type, InputManager::InputValue value) {
    InputManager::Input& input = inputs[static_cast<size_t>(type)];
    if (input.Enabled) Write(input, value);
}

std::optional<Vec3> GameInput::FindWaypointPosition(Vec2 mousePos) {
    const Ray ray = CameraManager::Instance()->ViewCamera->ScreenPointToRay(mousePos);
    for (const RaycastHit& hit : Physics::RaycastAll(ray.Origin, ray.Direction, Infinity, Layer::Tangible)) {
        const auto kind = CameraCollision::Instance()->GetCollisionClass(*hit.Collider);
        // Hits of any other class are passed over, and the search goes on along the ray.
        if (kind == ViewCollision::CollisionClass::Collision) return hit.Point;
    }
    // Nothing solid under the pointer: no answer, rather than the world's origin as a place to walk to.
    return std::nullopt;
}

Vec2 ThirdPersonInput::CameraAxes() {
    return ReadAxes(HorizontalRName, VerticalRName);
}

Vec2 ThirdPersonInput::MoveAxes() {
    return ReadAxes(HorizontalName, VerticalName);
}

void ThirdPersonInput::UpdateInput(InputManager::Inputs& inputs) {
    Vec2 turn = CameraAxes();
    // The mouse steps in if the camera axes are exactly zero and the cursor is locked, so a free
    // pointer does not turn the view.
    if (turn == Vec2() && CursorLocking::IsLocked) turn = ReadAxes(MouseXName, MouseYName);
    SetInput(inputs, InputType::Rotate, turn);

    // Sampled even while the Move slot is disabled, so the average stays current. With ten samples
    // and a factor of 0.6, a full push from rest reads about 0.40 in the first frame and 0.64 in
    // the second.
    padFilter.AddSample(MoveAxes());
    SetInput(inputs, InputType::Move, padFilter.GetValue());

    // A released button is written as well, so its slot is valid and holds false.
    for (const auto& [type, button] : HeroButtons) SetInput(inputs, type, Controls::GetButton(button));
}

void CustomInput::OnWaypoint() {
    if (const auto point = FindWaypointPosition(Mouse::Position())) Push(InputType::WaypointPos, *point);
}

void CustomInput::Push(InputType type, InputManager::InputValue value) {
    Write(InputManager::Instance()->GetInput(type), value);
}

}  // namespace game
